/*
 * Grants a free booster and limits how often one is offered. SetBooster names the booster before
 * the video, and AddBooster grants it afterwards. The date AddBooster saves is the one
 * CanGetFreeBooster measures from, so one grant delays the offer for all boosters.
 */
#include "game/ads/RvBoosterHandler.h"

#include <chrono>

#include "engine/di/DiContainer.h"
#include "game/boosters/BoostersHandler.h"
#include "game/save/GameSaver.h"

namespace game {

RvBoosterHandler::RvBoosterHandler(BoostersHandler& counter, float minDelayBetweenRv, SaveRecord save,
                                   Clock now)
    : _counter(counter), _minDelayBetweenRv(minDelayBetweenRv), _save(std::move(save)), _now(std::move(now)) {
    // The default clock is cut to whole seconds; a caller can pass its own to control time.
    if (!_now)
        _now = [] { return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()); };
}

void RvBoosterHandler::AddBooster() {
    if (!_lastBooster) return;
    _save().SaveLastRvDate(_now());
    _counter.AddBoostCount(_lastBooster.get(), 1);
}

bool RvBoosterHandler::CanGetFreeBooster(const BoostData* data) const {
    return data && CanGetFreeBooster(data->Id());
}

bool RvBoosterHandler::CanGetFreeBooster(const std::string& id) const {
    // A booster still in stock rules out the offer, however long ago the last grant was.
    if (_counter.GetBoostCount(id) != 0) return false;
    // With a delay of 900, 899 elapsed seconds refuse and 900 allow.
    auto elapsed = (_now() - _save().GetLastRvDate()).count();
    // A last grant dated after now (the clock was turned back) does not lock the offer for ever.
    return elapsed < 0 || static_cast<double>(elapsed) >= _minDelayBetweenRv;
}

void GetBoosterByRvInstaller::InstallBindings(engine::DiContainer& container) {
    float delay = _minDelayBetweenRvInSec;
    container.Bind<RvBoosterHandler>().AsSingle().FromFactory(
        [delay](engine::DiContainer& c) -> std::shared_ptr<RvBoosterHandler> {
            auto* counter = c.Resolve<BoostersHandler>();
            auto* saver = c.Resolve<GameSaver>();
            if (!counter || !saver) return nullptr;
            // Looks the record up at each call instead of holding a reference to it, so it follows
            // whatever the saver's Save() currently returns.
            return std::make_shared<RvBoosterHandler>(
                *counter, delay, [saver]() -> BoosterSaveData& { return saver->Save().BoostersSave; });
        });
}

}  // namespace game

#pragma once
#include <functional>
#include <string>

#include "engine/di/Installer.h"
#include "game/boosters/BoostData.h"
#include "game/support/DateTimeExtension.h"

namespace game {

class BoostersHandler;
class BoosterSaveData;

// The free booster for a rewarded video: one at a time, only for a booster the player has none of,
// and at most once per `minDelayBetweenRv` seconds (the last grant's date is saved).
class RvBoosterHandler {
  public:
    using SaveRecord = std::function<BoosterSaveData&()>;
    using Clock = std::function<DateTime()>;

    RvBoosterHandler(BoostersHandler& counter, float minDelayBetweenRv, SaveRecord save, Clock now = {});

    // The booster a following video is for.
    void SetBooster(BoostDataPtr data) { _lastBooster = std::move(data); }
    const BoostDataPtr& LastBooster() const { return _lastBooster; }
    // Saves now as the last grant's date and adds one of LastBooster; nothing without one.
    void AddBooster();
    bool CanGetFreeBooster(const BoostData* data) const;
    bool CanGetFreeBooster(const std::string& id) const;

  private:
    BoostersHandler& _counter;
    float _minDelayBetweenRv;
    SaveRecord _save;
    Clock _now;
    BoostDataPtr _lastBooster;
};

// Binds RvBoosterHandler in the app-wide container with its delay between free boosters.
class GetBoosterByRvInstaller : public engine::Installer {
  public:
    float _minDelayBetweenRvInSec = 900;
    void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace game

#pragma once
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/di/Optional.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boosters/BoostButtonStateChanger.h"
#include "game/boosters/BoostData.h"
#include "game/boosters/BoostersHandler.h"
#include "game/support/NotCopied.h"
#include "game/ui/windows/AbstractButton.h"
#include "game/ui/windows/IWindowsController.h"
#include "game/ui/windows/WindowData.h"

namespace game {

class RvBoosterHandler;

// Base of the level's booster buttons. A press uses the booster when it may start (each booster says
// how: CanApply, TryApply), which costs one from the count; a press with none left opens the shop
// pop-up (StorePopup) instead, telling the free-booster offer which booster the player wanted.
class BoostButton : public AbstractButton, public engine::Injectable<BoostButton> {
  public:
    void Construct(BoostersHandler& counter, engine::Optional<IWindowsController> windowsController,
                   engine::Optional<RvBoosterHandler> boosterHandler);

    engine::Ref<BoostButtonStateChanger> _stateChanger;
    engine::Ref<engine::Text> _count;
    engine::Ref<engine::Image> _icon;
    bool _doCountMatters = true;  // using the booster costs one
    BoostDataPtr _data;
    engine::Ref<BoosterPlusIconHandler> PlusIconHandler;
    std::shared_ptr<const WindowData> StorePopup;

    // Whether the booster may start now (false while its last use still runs).
    virtual bool CanApply() = 0;
    // Starts the booster; true when it started.
    virtual bool TryApply() = 0;

    bool CanSpend() const;
    void Spend();
    void UpdateView(std::int32_t count);
    void OnCountChanged(const std::string& id);
    void OnButtonClick() override;

    void OnCloned(const engine::CloneMap& map) override;

  protected:
    BoostButton() = default;
    BoostButton(const BoostButton&) = default;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowPlusIcon(bool shown);

    BoostersHandler* _counter = nullptr;
    IWindowsController* _windowsController = nullptr;
    RvBoosterHandler* _boosterHandler = nullptr;
    NotCopied<engine::Subscription> _countChanged;
};

}  // namespace game

#pragma once
#include <memory>

#include "engine/di/Installer.h"
#include "engine/scene/Object.h"
#include "game/boosters/BoostData.h"
#include "game/boosters/BoostSettings.h"

namespace engine {
class SceneObject;
}

namespace game {

struct PoolableObjectData;

// Binds the configured boosters (BoostDataList) and the count store (BoostersHandler, made on first
// request) in the app-wide container.
class BoostCounterInstaller : public engine::Installer {
  public:
    explicit BoostCounterInstaller(BoostDataList boostConfigs) : _boostConfigs(std::move(boostConfigs)) {}
    void InstallBindings(engine::DiContainer& container) override;
    const BoostDataList& Boosts() const { return _boostConfigs; }

  private:
    BoostDataList _boostConfigs;
};

// The level's booster module: carries the settings of the compass, the magnet and the magnifier and
// binds them, as MagnetSettings, HighlighterSettings and CompassSettings, for the boosters' services.
class BoostInstaller : public engine::Installer {
  public:
    std::shared_ptr<const PoolableObjectData> _highlight;  // the magnifier's highlight
    engine::Ref<engine::SceneObject> _trail;               // the magnet's trail template
    float _duration = 1;
    float _afterCollectingDelay = 1;
    int _minMagnetItemsCount = 3;
    int _maxMagnetItemsCount = 5;
    float _compassDuration = 15;
    float _getItemDelay = 0.5f;
    float _showDuration = 0.3f;

    MagnetSettings Magnet() const;
    HighlighterSettings Highlighter() const { return {_duration}; }
    CompassSettings Compass() const { return {_compassDuration, _showDuration, _getItemDelay}; }

    void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace game

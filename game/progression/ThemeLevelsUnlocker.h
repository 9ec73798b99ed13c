#pragma once
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class DiContainer;
}

namespace game {

class GameSaver;
class SceneLoader;
class ThemeButton;

// Builds the menu's theme buttons on its first frame: open ones start their theme, closed ones
// show the lock. A theme opens once the one before has enough completed levels.
class ThemeLevelsUnlocker : public engine::Component, public engine::Injectable<ThemeLevelsUnlocker> {
  public:
    HOG_CLONEABLE(ThemeLevelsUnlocker)
    void OnCloned(const engine::CloneMap& map) override {
        _parent.Remap(map);
        _template.Remap(map);
    }
    void Construct(GameSaver& saver, SceneLoader& loader) {
        _saver = &saver;
        _loader = &loader;
    }

    engine::Ref<engine::SceneObject> _parent;
    engine::Ref<ThemeButton> _template;

    const std::vector<engine::Ref<ThemeButton>>& Views() const { return views_; }

  protected:
    void Start() override;

  private:
    GameSaver* _saver = nullptr;
    SceneLoader* _loader = nullptr;
    std::vector<engine::Ref<ThemeButton>> views_;
};

}  // namespace game

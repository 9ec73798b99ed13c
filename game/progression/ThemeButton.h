#pragma once
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/LevelsContainer.h"

namespace game {

class SceneLoader;
class TweenBase;

// A menu button that starts a theme's current level, or shows the theme locked.
class ThemeButton : public engine::Component, public engine::Injectable<ThemeButton> {
  public:
    HOG_CLONEABLE(ThemeButton)
    ThemeButton() = default;
    ThemeButton(const ThemeButton& other);  // everything but the click subscription
    void OnCloned(const engine::CloneMap& map) override;
    void Construct(SceneLoader& loader) { _loader = &loader; }

    engine::Ref<engine::Text> _header;
    engine::Ref<engine::Text> _levelNum;
    engine::Ref<TweenBase> _tween;
    engine::Ref<engine::Image> _icon;
    std::vector<engine::Ref<engine::SceneObject>> _activeObjects;
    std::vector<engine::Ref<engine::SceneObject>> _lockedObjects;

    void Initialize(const ThemePack& theme, int themeIndex, int themeLevel, bool isFirstLaunch);
    void Deactivate(const ThemePack* theme, int themeLevel);
    void SelectLevel();
    engine::Button* Button() const { return _button.Get(); }
    int Index() const { return _index; }
    bool IsOpen() const { return open_; }

  private:
    void ShowTheme(const ThemePack& theme, int themeLevel);
    SceneLoader* _loader = nullptr;
    engine::Ref<engine::Button> _button;
    engine::Subscription click_;
    int _index = 0;
    bool open_ = false;
};

}  // namespace game

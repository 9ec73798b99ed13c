#include "game/progression/ThemeButton.h"

#include "engine/scene/SceneObject.h"
#include "game/progression/SceneLoader.h"
#include "game/ui/tweens/TweenBase.h"

namespace game {

ThemeButton::ThemeButton(const ThemeButton& other)
    : engine::Component(other),
      _header(other._header),
      _levelNum(other._levelNum),
      _tween(other._tween),
      _icon(other._icon),
      _activeObjects(other._activeObjects),
      _lockedObjects(other._lockedObjects),
      _loader(other._loader),
      _button(other._button),
      _index(other._index),
      open_(other.open_) {}

void ThemeButton::OnCloned(const engine::CloneMap& map) {
    _header.Remap(map);
    _levelNum.Remap(map);
    _tween.Remap(map);
    _icon.Remap(map);
    for (auto& o : _activeObjects) o.Remap(map);
    for (auto& o : _lockedObjects) o.Remap(map);
    _button.Remap(map);
}

void ThemeButton::ShowTheme(const ThemePack& theme, int themeLevel) {
    if (auto* t = _levelNum.Get()) t->SetText("Episode " + std::to_string(themeLevel));
    if (auto* t = _header.Get()) t->SetText(theme.Name);
    if (auto* i = _icon.Get()) i->SetSprite(theme.Preview);
}

void ThemeButton::Initialize(const ThemePack& theme, int themeIndex, int themeLevel, bool isFirstLaunch) {
    _index = themeIndex;
    open_ = true;
    if (isFirstLaunch)
        if (auto* tween = _tween.Get()) tween->Execute(true);
    ShowTheme(theme, themeLevel);
    for (auto& o : _activeObjects)
        if (auto* obj = o.Get()) obj->SetActive(true);
    for (auto& o : _lockedObjects)
        if (auto* obj = o.Get()) obj->SetActive(false);
    if (!click_.Active()) {
        if (!_button) _button = gameObject().GetComponent<engine::Button>();
        if (auto* b = _button.Get()) click_ = b->onClick.Subscribe([this] { SelectLevel(); });
    }
}

void ThemeButton::Deactivate(const ThemePack* theme, int themeLevel) {
    open_ = false;
    if (theme) ShowTheme(*theme, themeLevel);
    for (auto& o : _activeObjects)
        if (auto* obj = o.Get()) obj->SetActive(false);
    for (auto& o : _lockedObjects)
        if (auto* obj = o.Get()) obj->SetActive(true);
    if (!_button) {
        // No click listener: a closed theme cannot be started.
        _button = gameObject().GetComponent<engine::Button>();
        if (auto* b = _button.Get()) b->interactable = false;
    }
}

void ThemeButton::SelectLevel() {
    if (_loader) _loader->LoadLevel(_index);
}

}  // namespace game

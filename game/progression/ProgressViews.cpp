#include "game/progression/ProgressViews.h"

#include <cstdint>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/progression/SceneLoader.h"
#include "game/save/GameSaver.h"

namespace game {

void LevelsView::Awake() {
    auto* text = gameObject().GetComponent<engine::Text>();
    if (!text || !_loader || !_saver) return;
    std::int64_t done = 0;  // a sum over every theme: wider than one theme's count
    for (auto& entry : _saver->Save().LevelData) done += entry.LevelIndex;
    int levels = _loader->ThemeCount() > 0 ? static_cast<int>(_loader->GetTheme(0).Levels.size()) : 0;
    text->SetText(std::to_string(done) + "/" + std::to_string(levels * _additionalMultiplier));
}

void LevelNameView::Awake() {
    auto* text = gameObject().GetComponent<engine::Text>();
    if (!text || !_loader || !_saver) return;
    int theme = _loader->CurrentTheme;
    text->SetText(_loader->GetTheme(theme).Name + " : Level " + std::to_string(_saver->GetLevelView(theme)));
}

void ContinueButton::Start() {
    if (auto* b = gameObject().GetComponent<engine::Button>())
        click_ = b->onClick.Subscribe([this] {
            if (_loader) _loader->LoadNextLevelInRow();
        });
}

void LoadMenuButton::Start() {
    if (auto* b = gameObject().GetComponent<engine::Button>())
        click_ = b->onClick.Subscribe([this] {
            if (_loader) _loader->LoadMenu();
        });
}

void InitialLaunch::Awake() {
    if (!_loader || !_saver) return;
    auto& save = _saver->Save();
    if (!save.IsFirstLaunch) {
        _loader->LoadMenu();
        return;
    }
    save.IsFirstLaunch = false;
    _saver->SaveChanged();
    _loader->LoadLevel(0);
}

}  // namespace game

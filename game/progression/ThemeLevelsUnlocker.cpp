#include "game/progression/ThemeLevelsUnlocker.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/SceneObject.h"
#include "game/progression/SceneLoader.h"
#include "game/progression/ThemeButton.h"
#include "game/save/GameSaver.h"

namespace game {

void ThemeLevelsUnlocker::Start() {
    views_.clear();
    auto* parent = _parent.Get();
    auto* templ = _template.Get();
    if (!_saver || !_loader || !parent || !templ) {
        engine::Log::Error("ThemeLevelsUnlocker on " + gameObject().name +
                           " has no saved game, loader, parent or button template");
        return;
    }
    engine::DiContainer* container = engine::DiContainer::SceneContext(*gameObject().scene());
    if (!container) container = &engine::DiContainer::App();
    bool open = true;  // the first theme is always open
    // Buttons go just before the parent's last child (a footer that stays last). A parent without
    // such a child gets them in order at the end: count - 2 would put each new one first.
    bool hasTrailingChild = parent->transform().childCount() > 0;
    for (int t = 0; t < _loader->ThemeCount(); ++t) {
        auto* button = container->InstantiateComponent(*templ, parent);
        if (!button) continue;
        button->gameObject().SetActive(true);
        int childCount = parent->transform().childCount();
        button->transform().SetSiblingIndex(hasTrailingChild ? std::max(0, childCount - 2) : childCount - 1);
        const ThemePack& theme = _loader->GetTheme(t);
        int view = _saver->GetLevelView(t);
        if (open)
            button->Initialize(theme, t, view, _saver->Save().LevelData[t].IsThemeFirstLaunch);
        else
            button->Deactivate(&theme, 1);
        open = view - 1 >= theme.NextThemeUnlocksAfter;
        views_.emplace_back(button);
    }
}

}  // namespace game

#include "game/progression/CheckNextLevel.h"

#include "game/save/GameSaver.h"

namespace game {

SceneReference CheckNextLevel::GetNextLevel(int theme, const SceneReference& nextScene) const {
    if (!_saver || theme < 0 || theme >= static_cast<int>(_container->Themes.size())) return nextScene;
    if (_container->Themes[theme].NextThemeUnlocksAfter == _saver->GetLevel(theme))
        return _container->MainMenu;
    return nextScene;
}

}  // namespace game

#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/async/CancellationTokenSource.h"
#include "engine/di/IDisposable.h"
#include "engine/scene/Object.h"
#include "game/progression/CheckNextLevel.h"
#include "game/progression/LevelsContainer.h"

namespace engine {
class SceneObject;
}

namespace game {

class GameSaver;
class LoadingCurtain;

// The one scene loader of the app (bound in the app-wide container, so it survives scene changes):
// knows the themes, the theme being played, and loads scenes behind the loading curtain.
class SceneLoader : public engine::IDisposable {
  public:
    // Copies the curtain template (may be null: loads then happen without a curtain) and keeps the
    // copy alive across scene loads.
    SceneLoader(game::LevelsContainer container, const engine::SceneObject* curtainTemplate);
    ~SceneLoader() override;
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    // The container's injection: the levels to play come from the saved game.
    void Construct(GameSaver& saver);

    game::LevelsContainer LevelsContainer;
    int CurrentTheme = 0;

    const ThemePack& GetTheme(int index) const;
    int ThemeCount() const { return static_cast<int>(LevelsContainer.Themes.size()); }
    // The level to play next in the theme: levels repeat from the first after the last.
    SceneReference GetCurrentLevel(int themeIndex);
    void LoadLevel(int theme);
    void LoadNextLevelInRow();
    void LoadMenu();
    // Cancels the load in progress and starts a new one without waiting for it.
    void Load(const std::string& sceneName, std::function<void()> onLoadAction = nullptr);
    // Cancels the load in progress.
    void Dispose() override;

    LoadingCurtain* Curtain() const;

  private:
    void StartLoad(const std::string& sceneName, std::function<void()> onLoad, bool reloadActive);

    GameSaver* _saver = nullptr;
    engine::Ref<LoadingCurtain> _curtain;
    engine::Ref<engine::SceneObject> _curtainObject;
    engine::CancellationTokenSource _cancel{nullptr};
    CheckNextLevel _checkLevel;
};

}  // namespace game

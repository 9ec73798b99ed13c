#include "game/progression/SceneLoader.h"

#include "engine/Engine.h"
#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "game/progression/LoadingCurtain.h"
#include "game/save/GameSaver.h"

namespace game {
namespace {

engine::Task<> LoadSceneAsync(std::string sceneName, std::function<void()> onLoad,
                              engine::CancellationTokenSource source, engine::Ref<LoadingCurtain> curtain,
                              bool reloadActive) {
    auto& engine = engine::Engine::Current();
    // Requesting the scene that is already active loads nothing, except when a level must be replayed.
    if (engine.ActiveSceneName() == sceneName && !reloadActive) {
        // A load cancelled by this request may have shown the curtain: it must not stay over the scene.
        if (auto* c = curtain.Get()) c->SetActive(false);
        if (onLoad) onLoad();
        source.Cancel();
        co_return;
    }
    if (source.IsCancellationRequested()) co_return;
    auto token = source.Token();
    float duration = 0;
    if (auto* c = curtain.Get()) {
        c->SetActive(true);
        duration = c->Duration();
    }
    // Real time, as the curtain fades: paused game time (an open window) must not hold a load for ever.
    co_await engine::Wait::Seconds(duration, true, token);
    auto op = engine.LoadSceneAsync(sceneName);
    while (!op->isDone) co_await engine::Wait::NextFrame(token);
    if (onLoad) onLoad();
    if (auto* c = curtain.Get()) c->SetActive(false);
}

}  // namespace

SceneLoader::SceneLoader(game::LevelsContainer container, const engine::SceneObject* curtainTemplate)
    : LevelsContainer(std::move(container)), _checkLevel(&LevelsContainer) {
    if (curtainTemplate) {
        auto* copy = engine::SceneObject::Instantiate(*curtainTemplate);
        copy->DontDestroyOnLoad();
        _curtainObject = copy;
        _curtain = copy->GetComponentInChildren<LoadingCurtain>(true);
    }
}

void SceneLoader::Construct(GameSaver& saver) {
    _saver = &saver;
    _checkLevel.Construct(saver);
}

SceneLoader::~SceneLoader() {
    Dispose();
}

LoadingCurtain* SceneLoader::Curtain() const {
    return _curtain.Get();
}

const ThemePack& SceneLoader::GetTheme(int index) const {
    static const ThemePack none;
    if (index < 0 || index >= ThemeCount()) {
        engine::Log::Error("No theme with index " + std::to_string(index));
        return none;
    }
    return LevelsContainer.Themes[index];
}

SceneReference SceneLoader::GetCurrentLevel(int themeIndex) {
    const ThemePack& theme = GetTheme(themeIndex);
    int n = static_cast<int>(theme.Levels.size());
    if (n == 0) return {};
    if (!_saver) {
        engine::Log::Error("SceneLoader has no saved game; the first level of the theme is played");
        return theme.Levels[0];
    }
    int i = _saver->GetLevel(themeIndex);
    // A damaged save may hold a negative index: wrap it into range like any other.
    int index = ((i % n) + n) % n;
    if (!theme.Levels[index].empty()) return theme.Levels[index];
    _saver->Save().LevelData[themeIndex].LevelIndex = 0;
    _saver->SaveChanged();
    return theme.Levels[0];
}

void SceneLoader::LoadLevel(int theme) {
    CurrentTheme = theme;
    StartLoad(GetCurrentLevel(theme), nullptr, false);
}

void SceneLoader::LoadNextLevelInRow() {
    SceneReference next = _checkLevel.GetNextLevel(CurrentTheme, GetCurrentLevel(CurrentTheme));
    // Continuing to a level replays it even when it is the scene on screen (a theme of one level).
    StartLoad(next, nullptr, next != LevelsContainer.MainMenu);
}

void SceneLoader::LoadMenu() {
    StartLoad(LevelsContainer.MainMenu, nullptr, false);
}

void SceneLoader::Load(const std::string& sceneName, std::function<void()> onLoadAction) {
    StartLoad(sceneName, std::move(onLoadAction), false);
}

void SceneLoader::StartLoad(const std::string& sceneName, std::function<void()> onLoad, bool reloadActive) {
    if (_cancel) _cancel.Cancel();
    _cancel = engine::CancellationTokenSource();
    LoadSceneAsync(sceneName, std::move(onLoad), _cancel, _curtain, reloadActive).Forget();
}

void SceneLoader::Dispose() {
    if (_cancel) {
        _cancel.Cancel();
        _cancel = engine::CancellationTokenSource(nullptr);
    }
}

}  // namespace game

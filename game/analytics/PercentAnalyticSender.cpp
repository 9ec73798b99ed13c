#include "game/analytics/PercentAnalyticSender.h"

#include <string>

#include "engine/core/Log.h"
#include "game/analytics/VelmoraAnalytics.h"
#include "game/level/flow/LevelProgress.h"
#include "game/save/GameSaver.h"

namespace game {

void PercentAnalyticSender::Construct(GameSaver& saver, CollectableObjectsList& collectables,
                                      engine::Optional<SceneLoader> loader) {
    _saver = &saver;
    _collectables = &collectables;
    _loader = loader.get();
}

void PercentAnalyticSender::Start() {
    if (!_collectables) return;
    int theme = LevelProgress::CurrentTheme(_loader);
    int saved = LevelProgress::ThemeData(*_saver, theme).LastStageCompleted;
    // The save is a file a player can damage: a stage count out of range would index past the table.
    _lastStageCompleted = saved < 0 ? 0 : (saved > STAGES_COUNT ? STAGES_COUNT : saved);
    if (_lastStageCompleted != saved)
        engine::Log::Error("Saved LastStageCompleted " + std::to_string(saved) + " is out of range 0.." +
                           std::to_string(STAGES_COUNT) + ", using " + std::to_string(_lastStageCompleted));
    _countChanged = _collectables->OnObjectsCountChanged.Subscribe([this] { CheckSend(); });
    int total = _collectables->TotalCount();
    int quarter = total / STAGES_COUNT;
    _stages = {quarter, 2 * quarter, 3 * quarter, total};
}

void PercentAnalyticSender::OnDestroy() {
    _countChanged.Reset();
}

void PercentAnalyticSender::CheckSend() {
    if (_lastStageCompleted >= static_cast<int>(_stages.size())) return;  // every stage reported
    int collected = _collectables->CollectedCount();
    if (collected < _stages[static_cast<std::size_t>(_lastStageCompleted)]) return;
    ++_lastStageCompleted;
    int theme = LevelProgress::CurrentTheme(_loader);
    if (collected < _collectables->TotalCount()) {
        ++LevelProgress::ThemeData(*_saver, theme).LastStageCompleted;
        _saver->SaveChanged();
    }
    VelmoraAnalytics::CustomEvent(
        VelmoraAnalytics::LevelEventName("Stage Complete", theme + 1,
                                         LevelProgress::LevelNumber(*_saver, theme)) +
            " Stage" + VelmoraAnalytics::ThreeDigits(_lastStageCompleted),
        0);
}

}  // namespace game

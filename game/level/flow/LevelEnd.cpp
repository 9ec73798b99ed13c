#include "game/level/flow/LevelEnd.h"

#include <algorithm>

#include "engine/async/LifetimeTokens.h"
#include "engine/async/Wait.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/analytics/VelmoraAnalytics.h"
#include "game/level/flow/LevelProgress.h"
#include "game/save/GameSaver.h"

namespace game {

namespace {
// Waits until the scaled game clock reaches `deadline`. The steps of the transition chain their
// deadlines, so a frame's rounding does not add up over the steps.
engine::Task<> WaitUntilTime(float deadline, engine::CancellationToken token) {
    co_await engine::Wait::Until([deadline] { return engine::Time::time() >= deadline; }, token);
}
}  // namespace

LevelEnd::LevelEnd(const LevelEnd& other)
    : engine::Component(other),
      _win(other._win),
      _waitToCenterTransitionStart(other._waitToCenterTransitionStart),
      _moveToCenter(other._moveToCenter),
      _waitAfterAnomalyShift(other._waitAfterAnomalyShift) {}

void LevelEnd::Construct(GameSaver& saver, engine::Optional<Mask> anomaly,
                         engine::Optional<InputHandler> inputHandler,
                         engine::Optional<CameraZoomHandler> cameraZoomHandler,
                         engine::Optional<CameraDragHandler> cameraDragHandler,
                         engine::Optional<SceneLoader> loader, engine::Optional<IWindowsController> manager,
                         ILevelCompletionHandler& completionHandler) {
    _saver = &saver;
    _anomaly.Reset(anomaly.get());
    _inputHandler.Reset(inputHandler.get());
    _cameraZoomHandler.Reset(cameraZoomHandler.get());
    _cameraDragHandler.Reset(cameraDragHandler.get());
    _loader = loader.get();
    _windowsController = manager.get();
    _completionHandler = &completionHandler;
    _finished = completionHandler.OnLevelFinished.Subscribe([this] { ReactOnEnd(); });
}

void LevelEnd::OnDestroy() {
    _finished.Reset();
}

int LevelEnd::LevelNumber() const {
    return LevelProgress::LevelNumber(*_saver, LevelProgress::CurrentTheme(_loader));
}

void LevelEnd::ReactOnEnd() {
    if (_isEnding) return;
    _isEnding = true;
    int theme = LevelProgress::CurrentTheme(_loader);
    VelmoraAnalytics::CustomEvent(
        VelmoraAnalytics::LevelEventName("Level Complete", theme + 1, LevelNumber()), 0);
    _saver->CompleteLevel(theme);
    Transition(engine::GetCancellationTokenOnDestroy(*this)).Forget();
}

engine::Task<> LevelEnd::Transition(engine::CancellationToken token) {
    if (InputHandler* input = _inputHandler.Get()) input->SetEnabled(false);

    float deadline = engine::Time::time() + std::max(0.0f, _waitToCenterTransitionStart);
    co_await WaitUntilTime(deadline, token);

    // The camera glides for _moveToCenter seconds; without camera handlers the step still takes its time.
    deadline += std::max(0.0f, _moveToCenter);
    if (CameraDragHandler* drag = _cameraDragHandler.Get()) drag->MoveToCenter(_moveToCenter);
    if (CameraZoomHandler* zoom = _cameraZoomHandler.Get())
        co_await zoom->ZoomToStartValue(_moveToCenter, token);
    co_await WaitUntilTime(deadline, token);
    deadline = std::max(deadline, engine::Time::time());

    deadline += WAIT_BEFORE_CURTAIN;
    co_await WaitUntilTime(deadline, token);

    // The window follows when half of the curtain's tween has played.
    float curtain = 0;
    if (Mask* mask = _anomaly.Get()) curtain = mask->ShiftToEnd();
    deadline += curtain * 0.5f + std::max(0.0f, _waitAfterAnomalyShift);
    co_await WaitUntilTime(deadline, token);

    if (_windowsController) _windowsController->OpenWindow(_win.get());
}

}  // namespace game

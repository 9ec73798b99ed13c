#pragma once
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/di/Optional.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/camera/CameraDragHandler.h"
#include "game/camera/CameraZoomHandler.h"
#include "game/camera/InputHandler.h"
#include "game/level/flow/ILevelCompletionHandler.h"
#include "game/level/flow/Mask.h"
#include "game/progression/SceneLoader.h"
#include "game/save/GameSaver.h"
#include "game/ui/windows/IWindowsController.h"
#include "game/ui/windows/WindowData.h"

namespace game {

// Plays the end of the level when it finishes: the completion event, the saved step to the next level,
// then (without waiting) touch input off, the camera to the centre and zoomed out, the curtain, and the
// win window. The transition ends quietly when this component is destroyed.
class LevelEnd : public engine::Component, public engine::Injectable<LevelEnd> {
  public:
    HOG_CLONEABLE(LevelEnd)
    LevelEnd() = default;
    LevelEnd(const LevelEnd& other);

    void Construct(GameSaver& saver, engine::Optional<Mask> anomaly,
                   engine::Optional<InputHandler> inputHandler,
                   engine::Optional<CameraZoomHandler> cameraZoomHandler,
                   engine::Optional<CameraDragHandler> cameraDragHandler,
                   engine::Optional<SceneLoader> loader, engine::Optional<IWindowsController> manager,
                   ILevelCompletionHandler& completionHandler);

    void ReactOnEnd();
    bool IsEnding() const { return _isEnding; }

    std::shared_ptr<const WindowData> _win;
    float _waitToCenterTransitionStart = 1;
    float _moveToCenter = 1;
    float _waitAfterAnomalyShift = 1;
    // Between the camera move and the curtain.
    static constexpr float WAIT_BEFORE_CURTAIN = 0.3f;

  protected:
    void OnDestroy() override;

  private:
    engine::Task<> Transition(engine::CancellationToken token);
    int LevelNumber() const;

    engine::Ref<Mask> _anomaly;
    engine::Ref<InputHandler> _inputHandler;
    engine::Ref<CameraZoomHandler> _cameraZoomHandler;
    engine::Ref<CameraDragHandler> _cameraDragHandler;
    GameSaver* _saver = nullptr;
    SceneLoader* _loader = nullptr;
    IWindowsController* _windowsController = nullptr;
    ILevelCompletionHandler* _completionHandler = nullptr;
    engine::Subscription _finished;
    bool _isEnding = false;
};

}  // namespace game

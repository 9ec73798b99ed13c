#pragma once
#include <functional>
#include <initializer_list>

#include "engine/async/CancellationToken.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/scene/Object.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace game {

// Delayed calls and cancellation-source handling shared by the game's components. Delays are in
// seconds, rounded to whole milliseconds; `ignoreTimeScale` (default true) counts unscaled time.
class AsyncExtensions {
  public:
    using Action = std::function<void()>;

    // Seconds to whole milliseconds, rounded to the nearest.
    static int ToMilliseconds(float seconds);

    // Validates (no action, negative delay: logged, nothing happens), then starts WaitAndInvoke
    // without waiting for it.
    static void Invoke(float delay, const engine::CancellationTokenSource& token, Action action,
                       bool ignoreTimeScale);
    // Waits, observing `token`, then invokes. Cancelled first: the action never runs, nothing is
    // reported. A failure of the action is logged as an unobserved task error.
    static engine::Task<> WaitAndInvoke(Action action, float delay, engine::CancellationTokenSource token,
                                        bool ignoreTimeScale);

    // Does nothing when the object or component no longer exists; otherwise Invoke with a token
    // cancelled when it is destroyed.
    static void InvokeDelayed(engine::Ref<engine::SceneObject> object, float delay, Action action,
                              bool ignoreTimeScale = true);
    static void InvokeDelayed(engine::Ref<engine::Component> component, float delay, Action action,
                              bool ignoreTimeScale = true);
    // Invoke with the given token (the receiver only reads well at the call site).
    static void InvokeDelayed(const void* receiver, float delay, const engine::CancellationTokenSource& token,
                              Action action, bool ignoreTimeScale = true);

    // Cancels (does not dispose) the source `cancel` holds, then gives it a new one, linked to the
    // tokens when there are any.
    static void CreateToken(engine::CancellationTokenSource& cancel,
                            std::initializer_list<engine::CancellationToken> linkedTokens = {});
    static void CreateTokenSource(const void* receiver, engine::CancellationTokenSource& cancel,
                                  std::initializer_list<engine::CancellationToken> linkedTokens = {});
    // When the component still exists: CreateToken linked to its destruction; otherwise `cancel` is
    // left as it is.
    static void CreateLinkedTokenSource(engine::Ref<engine::Component> component,
                                        engine::CancellationTokenSource& cancel);
    // When not empty: cancel, then dispose.
    static void CancelDispose(engine::CancellationTokenSource& cancel);
};

}  // namespace game

#include "game/support/AsyncExtensions.h"

#include <cmath>
#include <vector>

#include "engine/async/LifetimeTokens.h"
#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace game {

int AsyncExtensions::ToMilliseconds(float seconds) {
    // Halves round away from zero, as a time span built from seconds does.
    return static_cast<int>(std::lround(static_cast<double>(seconds) * 1000.0));
}

void AsyncExtensions::Invoke(float delay, const engine::CancellationTokenSource& token, Action action,
                             bool ignoreTimeScale) {
    if (!action) {
        engine::Log::Error("Can`t invoke delayed action: action is null!");
        return;
    }
    if (delay < 0) {
        engine::Log::Error("Can`t invoke delayed action: delay is negative value!");
        return;
    }
    WaitAndInvoke(std::move(action), delay, token, ignoreTimeScale).Forget();
}

engine::Task<> AsyncExtensions::WaitAndInvoke(Action action, float delay,
                                              engine::CancellationTokenSource token, bool ignoreTimeScale) {
    co_await engine::Wait::Milliseconds(ToMilliseconds(delay), ignoreTimeScale, token.Token());
    action();
}

void AsyncExtensions::InvokeDelayed(engine::Ref<engine::SceneObject> object, float delay, Action action,
                                    bool ignoreTimeScale) {
    engine::SceneObject* target = object.Get();
    if (!target) return;
    auto source =
        engine::CancellationTokenSource::CreateLinked({engine::GetCancellationTokenOnDestroy(*target)});
    Invoke(delay, source, std::move(action), ignoreTimeScale);
}

void AsyncExtensions::InvokeDelayed(engine::Ref<engine::Component> component, float delay, Action action,
                                    bool ignoreTimeScale) {
    engine::Component* target = component.Get();
    if (!target) return;
    auto source =
        engine::CancellationTokenSource::CreateLinked({engine::GetCancellationTokenOnDestroy(*target)});
    Invoke(delay, source, std::move(action), ignoreTimeScale);
}

void AsyncExtensions::InvokeDelayed(const void*, float delay, const engine::CancellationTokenSource& token,
                                    Action action, bool ignoreTimeScale) {
    Invoke(delay, token, std::move(action), ignoreTimeScale);
}

void AsyncExtensions::CreateToken(engine::CancellationTokenSource& cancel,
                                  std::initializer_list<engine::CancellationToken> linkedTokens) {
    if (cancel) cancel.Cancel();
    cancel = linkedTokens.size() > 0 ? engine::CancellationTokenSource::CreateLinked(linkedTokens)
                                     : engine::CancellationTokenSource();
}

void AsyncExtensions::CreateTokenSource(const void*, engine::CancellationTokenSource& cancel,
                                        std::initializer_list<engine::CancellationToken> linkedTokens) {
    CreateToken(cancel, linkedTokens);
}

void AsyncExtensions::CreateLinkedTokenSource(engine::Ref<engine::Component> component,
                                              engine::CancellationTokenSource& cancel) {
    engine::Component* target = component.Get();
    if (!target) return;
    CreateToken(cancel, {engine::GetCancellationTokenOnDestroy(*target)});
}

void AsyncExtensions::CancelDispose(engine::CancellationTokenSource& cancel) {
    if (!cancel) return;
    cancel.Cancel();
    cancel.Dispose();
}

}  // namespace game

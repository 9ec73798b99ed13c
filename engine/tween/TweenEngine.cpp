#include "engine/tween/TweenEngine.h"

#include "engine/async/EngineService.h"
#include "engine/core/Time.h"
#include "engine/tween/detail/TweenPool.h"

namespace engine {

TweenEngine::TweenEngine() : pool_(std::make_unique<detail::TweenPool>()) {}

TweenEngine::~TweenEngine() = default;

TweenEngine& TweenEngine::Current() {
    return EngineService<TweenEngine>::Get();
}

TweenEngine* TweenEngine::Find() {
    return EngineService<TweenEngine>::Find();
}

void TweenEngine::OnTimers() {
    pool_->Step(Time::deltaTime(), Time::unscaledDeltaTime(), Time::frameCount());
}

void TweenEngine::Step(float deltaTime, float unscaledDeltaTime, std::int64_t frame) {
    pool_->Step(deltaTime, unscaledDeltaTime, frame);
}

int TweenEngine::ActiveCount() const {
    return pool_->ActiveCount();
}

std::size_t TweenEngine::PoolSize() const {
    return pool_->PoolSize();
}

}  // namespace engine

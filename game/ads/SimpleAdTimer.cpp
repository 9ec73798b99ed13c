#include "game/ads/SimpleAdTimer.h"

#include "engine/core/Time.h"

namespace game {

SimpleAdTimer::SimpleAdTimer(AdTimerSettings config)
    : _config(config), _currentTimer(config.StartupShowDelay) {}

float SimpleAdTimer::Now() {
    return static_cast<float>(engine::Time::realtimeSinceStartup());
}

bool SimpleAdTimer::CanShowInterstitial() {
    return Now() - _lastShowTime >= static_cast<float>(_currentTimer);
}

void SimpleAdTimer::OnInterstitialShow() {
    _currentTimer = _config.InterTimer;
    _lastShowTime = Now();
}

void SimpleAdTimer::OnRvShow(bool isSuccess) {
    _currentTimer = isSuccess ? _config.RvTimer : _config.InterTimer;
    _lastShowTime = Now();
}

}  // namespace game

#pragma once

namespace game {

// Run rules of one tween.
struct TweenExecutionSettings {
    // A new execute may replace a playing tween; when false a playing tween must end first.
    bool CanBeInterrupted = true;
    bool ExecuteOnEnable = false;
    // The direction used when executing on enable.
    bool StraightOnEnable = true;
    bool ResetValueOnExecute = true;
    bool IgnoreTimeScale = false;
};

}  // namespace game

#include "game/ui/tweens/Executable.h"

namespace game {

void Executable::Execute(bool straight) {
    isStraight_ = straight;
    isPlaying_ = true;
    isCompleted_ = false;
    OnStarted.Raise();
}

void Executable::Stop() {
    isPlaying_ = false;
    isCompleted_ = false;
}

void Executable::Kill() {
    isPlaying_ = false;
    isCompleted_ = false;
}

void Executable::OnExecutionCompleted() {
    isPlaying_ = false;
    isCompleted_ = true;
    OnCompleted.Raise();
}

}  // namespace game

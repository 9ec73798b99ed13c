#pragma once
#include "engine/core/Event.h"

namespace game {

// Relays wrong taps (presses on the bare map that turned out to be taps) to whoever shows them.
class WrongTapLogic {
  public:
    engine::Event<WrongTapLogic> PlayTap;
    void PlayWrongTap() { PlayTap.Raise(); }
};

}  // namespace game

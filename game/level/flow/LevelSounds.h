#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

class ILevelCompletionHandler;
class WrongTapLogic;

// The sounds of the level's moments while it lives: a wrong tap and the win (the pick sound belongs to
// the collect effect).
class LevelSounds : public engine::Component {
  public:
    void Watch(WrongTapLogic* wrongTaps, ILevelCompletionHandler* completion);

  private:
    engine::Subscription wrongTap_;
    engine::Subscription success_;
};

}  // namespace game

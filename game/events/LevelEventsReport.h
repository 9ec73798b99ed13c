#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

class CollectableObjectsList;
class GameSaver;
class ILevelCompletionHandler;

// Writes the level's picks (object_collected) and its win (level_completed) to the events stream
// while it lives. Watch before the level end subscribes, so the level number is the one played.
class LevelEventsReport : public engine::Component {
  public:
    void Watch(CollectableObjectsList* list, ILevelCompletionHandler* completion, GameSaver* saver,
               std::string levelFile);

  private:
    engine::Subscription collected_;
    engine::Subscription finished_;
};

}  // namespace game

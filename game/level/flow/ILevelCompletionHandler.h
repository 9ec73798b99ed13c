#pragma once
#include "engine/core/Event.h"

namespace game {

// The level's finish state. Both flags are set before any event is raised.
class ILevelCompletionHandler {
  public:
    virtual ~ILevelCompletionHandler() = default;

    virtual engine::Event<>& OnLevelFinished() = 0;
    virtual engine::Event<>& OnLevelSuccess() = 0;
    virtual engine::Event<>& OnLevelLose() = 0;
    virtual engine::Event<>& OnStageStarted() = 0;
    virtual engine::Event<>& OnStageCompleted() = 0;

    virtual bool IsFinished() const = 0;
    virtual bool IsSuccessed() const = 0;

    virtual void CompleteLevel() = 0;
    virtual void CompleteStage() = 0;
    virtual void FailLevel() = 0;
};

}  // namespace game

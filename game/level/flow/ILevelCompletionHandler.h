#pragma once
#include "engine/core/Event.h"

namespace game {

// The level's finish state. Both flags are set before any event is raised.
// Implementations raise the events (Raise(OnLevelFinished)); everyone else subscribes.
class ILevelCompletionHandler : public engine::EventOwner<ILevelCompletionHandler> {
  public:
    virtual ~ILevelCompletionHandler() = default;

    engine::Event<ILevelCompletionHandler> OnLevelFinished;
    engine::Event<ILevelCompletionHandler> OnLevelSuccess;
    engine::Event<ILevelCompletionHandler> OnLevelLose;
    engine::Event<ILevelCompletionHandler> OnStageStarted;
    engine::Event<ILevelCompletionHandler> OnStageCompleted;

    virtual bool IsFinished() const = 0;
    virtual bool IsSuccessed() const = 0;

    virtual void CompleteLevel() = 0;
    virtual void CompleteStage() = 0;
    virtual void FailLevel() = 0;
};

}  // namespace game

#pragma once
#include <cstddef>
#include <vector>

#include "engine/Engine.h"
#include "engine/async/detail/TaskCore.h"

namespace engine {

// Resumes the tasks whose wait is over, once per frame at the timer step (before tweens). One per
// engine, made on first use; when it goes (the engine ends) every task still waiting is destroyed.
class TaskScheduler : public EngineSystem {
  public:
    static constexpr int ORDER = 100;

    TaskScheduler() = default;
    ~TaskScheduler() override;
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    static TaskScheduler& Current();

    int Order() const override { return ORDER; }
    void OnTimers() override;
    // Deferred cancellations are carried out before a scene's objects go.
    void OnSceneUnloading(Scene& scene) override;

    // Number of tasks currently suspended on a wait (tests).
    std::size_t WaitingCount() const;

    // Engine-internal.
    void Add(detail::WaitEntry* entry);
    void Remove(detail::WaitEntry* entry);

  private:
    void RunDeferredCancels();
    void Compact();

    std::vector<detail::WaitEntry*> entries_;
    bool stepping_ = false;
};

}  // namespace engine

#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace engine {

namespace detail {
struct CancellationState;
}

// Removes a cancellation callback when destroyed or reset. Movable, not copyable.
class CancellationRegistration {
  public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
        : state_(std::move(state)), id_(id) {}
    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration() { Reset(); }

    void Reset();
    bool Active() const { return id_ != 0; }

  private:
    std::weak_ptr<detail::CancellationState> state_;
    std::uint64_t id_ = 0;
};

// Observes one cancellation source. A default token (None) is never cancelled. Copies observe the same
// source; a token stays valid after its source was dropped.
class CancellationToken {
  public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    // False for None: nothing can ever cancel it.
    bool CanBeCanceled() const { return static_cast<bool>(state_); }

    // Runs `callback` once when the source is cancelled (at once when it already is). Callbacks run
    // in registration order, inside the Cancel() call.
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

    bool operator==(const CancellationToken& o) const { return state_ == o.state_; }

  private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace engine

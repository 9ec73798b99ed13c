#pragma once
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/async/CancellationToken.h"

namespace engine {

// A source of cancellation. It is a shared handle, like a reference in a managed language: copies
// control the same source. A default-constructed source is live; `CancellationTokenSource(nullptr)`
// is the empty handle ("no source"), on which every operation does nothing.
class CancellationTokenSource {
  public:
    CancellationTokenSource();
    CancellationTokenSource(std::nullptr_t) {}

    // Cancelled when any of the tokens is (at once when one already is).
    static CancellationTokenSource CreateLinked(std::initializer_list<CancellationToken> tokens);
    static CancellationTokenSource CreateLinked(const std::vector<CancellationToken>& tokens);

    // A token observing this source (None for the empty handle).
    CancellationToken Token() const;
    // Cancels once: runs the callbacks registered on its tokens, then those of linked children.
    void Cancel();
    bool IsCancellationRequested() const;
    // Detaches from linked parents; a disposed source can no longer be cancelled.
    void Dispose();
    bool IsDisposed() const;

    explicit operator bool() const { return static_cast<bool>(state_); }
    bool operator==(const CancellationTokenSource& o) const { return state_ == o.state_; }

  private:
    std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace engine

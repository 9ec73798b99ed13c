#include "engine/async/CancellationTokenSource.h"

#include "engine/async/detail/CancellationState.h"

namespace engine {

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<detail::CancellationState>()) {}

CancellationTokenSource CancellationTokenSource::CreateLinked(
    std::initializer_list<CancellationToken> tokens) {
    return CreateLinked(std::vector<CancellationToken>(tokens));
}

CancellationTokenSource CancellationTokenSource::CreateLinked(const std::vector<CancellationToken>& tokens) {
    CancellationTokenSource source;
    std::weak_ptr<detail::CancellationState> weak = source.state_;
    for (const auto& token : tokens) {
        if (token.IsCancellationRequested()) {
            source.Cancel();
            break;
        }
        auto registration = token.Register([weak] {
            if (auto s = weak.lock()) s->Cancel();
        });
        if (registration.Active()) source.state_->parents.push_back(std::move(registration));
    }
    return source;
}

CancellationToken CancellationTokenSource::Token() const {
    return CancellationToken(state_);
}

void CancellationTokenSource::Cancel() {
    if (!state_) return;
    auto keep = state_;
    keep->Cancel();
}

bool CancellationTokenSource::IsCancellationRequested() const {
    return state_ && state_->cancelled;
}

void CancellationTokenSource::Dispose() {
    if (!state_ || state_->disposed) return;
    state_->disposed = true;
    state_->parents.clear();
}

bool CancellationTokenSource::IsDisposed() const {
    return state_ && state_->disposed;
}

}  // namespace engine

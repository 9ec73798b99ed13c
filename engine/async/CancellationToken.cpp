#include "engine/async/CancellationToken.h"

#include "engine/async/detail/CancellationState.h"

namespace engine {

namespace detail {

CancellationState::~CancellationState() = default;

std::uint64_t CancellationState::Add(std::function<void()> fn) {
    auto id = ++nextId;
    callbacks.push_back(std::make_shared<Callback>(Callback{id, std::move(fn), true}));
    return id;
}

void CancellationState::Remove(std::uint64_t id) {
    for (auto it = callbacks.begin(); it != callbacks.end(); ++it) {
        if ((*it)->id == id) {
            (*it)->alive = false;
            callbacks.erase(it);
            return;
        }
    }
}

void CancellationState::Cancel() {
    if (cancelled || disposed) return;
    cancelled = true;
    // Callbacks may drop registrations (their own or others'), or drop the last handle on us.
    auto snapshot = std::move(callbacks);
    callbacks.clear();
    for (auto& cb : snapshot) {
        if (!cb->alive) continue;
        cb->alive = false;
        cb->fn();
    }
}

}  // namespace detail

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : state_(std::move(other.state_)), id_(other.id_) {
    other.id_ = 0;
}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        Reset();
        state_ = std::move(other.state_);
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

void CancellationRegistration::Reset() {
    if (id_ == 0) return;
    if (auto s = state_.lock()) s->Remove(id_);
    state_.reset();
    id_ = 0;
}

bool CancellationToken::IsCancellationRequested() const {
    return state_ && state_->cancelled;
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!state_) return {};
    if (state_->cancelled) {
        callback();
        return {};
    }
    auto keep = state_;
    auto id = keep->Add(std::move(callback));
    return CancellationRegistration(keep, id);
}

}  // namespace engine

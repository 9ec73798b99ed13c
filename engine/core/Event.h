#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Handle of one subscription; unsubscribes when destroyed or reset. Movable, not copyable.
class Subscription {
  public:
    Subscription() = default;
    explicit Subscription(std::function<void()> remove) : remove_(std::move(remove)) {}
    Subscription(Subscription&& other) noexcept : remove_(std::move(other.remove_)) {
        other.remove_ = nullptr;
    }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            remove_ = std::move(other.remove_);
            other.remove_ = nullptr;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (remove_) {
            auto remove = std::move(remove_);
            remove_ = nullptr;
            remove();
        }
    }
    bool Active() const { return static_cast<bool>(remove_); }

  private:
    std::function<void()> remove_;
};

// Multicast callback. Raising calls a snapshot of the handlers in subscription order; a handler
// removed during the raise is not called afterwards, one added during the raise waits for the next.
// Copying an event gives an event with no handlers (handlers belong to their subscriber, not to a copy).
template <typename... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) : Event() {}
    Event& operator=(const Event&) { return *this; }
    Event(Event&&) = default;
    Event& operator=(Event&&) = default;

    // Subscribes for as long as the returned handle lives.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        std::uint64_t id = Add(std::move(handler));
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, id] {
            if (auto s = weak.lock()) RemoveFrom(*s, id);
        });
    }

    // Subscribes for the event's whole life; returns an id usable with Remove.
    std::uint64_t Add(Handler handler) {
        auto id = ++state_->nextId;
        state_->entries.push_back(std::make_shared<Entry>(Entry{id, std::move(handler), true}));
        return id;
    }
    Event& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    void Remove(std::uint64_t id) { RemoveFrom(*state_, id); }
    void Clear() {
        for (auto& e : state_->entries) e->alive = false;
        state_->entries.clear();
    }

    void Invoke(Args... args) const {
        if (state_->entries.empty()) return;
        auto keep = state_;  // a handler may destroy the event's owner
        auto snapshot = keep->entries;
        for (auto& e : snapshot) {
            if (e->alive) e->handler(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

    std::size_t Count() const { return state_->entries.size(); }

  private:
    struct Entry {
        std::uint64_t id;
        Handler handler;
        bool alive;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
        std::uint64_t nextId = 0;
    };
    static void RemoveFrom(State& s, std::uint64_t id) {
        for (auto it = s.entries.begin(); it != s.entries.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->alive = false;
                s.entries.erase(it);
                return;
            }
        }
    }
    std::shared_ptr<State> state_;
};

}  // namespace engine

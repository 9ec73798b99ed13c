#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Assert.h"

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

template <typename Owner>
class EventOwner;

// Multicast callback owned by `Owner`: anyone subscribes, only the owner raises.
//
//     class Button { public: Event<Button> onClick; ... onClick.Raise(); };
//     click_ = button.onClick.Subscribe([this] { ... });   // kept as a member
//
// An interface whose implementations raise its events derives from EventOwner<Interface>; they
// raise with Raise(OnLevelFinished). Raising calls a snapshot of the handlers in subscription order:
// a handler removed during the raise is not called afterwards, one added during the raise waits for
// the next. Copying an event gives one with no handlers (handlers belong to their subscriber).
template <typename Owner, typename... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) : Event() {}
    Event& operator=(const Event&) { return *this; }
    Event(Event&&) = default;
    Event& operator=(Event&&) = default;

    // Subscribes for as long as the returned handle lives. Subscribing changes nothing the owner
    // sees, so it works through a const reference.
    [[nodiscard]] Subscription Subscribe(Handler handler) const {
        HOG_ASSERT(state_, "subscribing to a moved-from event");
        auto id = ++state_->nextId;
        state_->entries.push_back(std::make_shared<Entry>(Entry{id, std::move(handler), true}));
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, id] {
            if (auto s = weak.lock()) RemoveFrom(*s, id);
        });
    }

    std::size_t Count() const { return state_ ? state_->entries.size() : 0; }

  private:
    friend Owner;
    friend class EventOwner<Owner>;

    void Raise(Args... args) const {
        HOG_ASSERT(state_, "raising a moved-from event");
        if (state_->entries.empty()) return;
        auto keep = state_;  // a handler may destroy the event's owner
        auto snapshot = keep->entries;
        for (auto& e : snapshot) {
            if (e->alive) e->handler(args...);
        }
    }
    // Drops every handler (an owner reusing itself, e.g. a pooled slot); their handles become inert.
    void Clear() {
        HOG_ASSERT(state_, "clearing a moved-from event");
        for (auto& e : state_->entries) e->alive = false;
        state_->entries.clear();
    }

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

// Base of an interface (or any class) whose subclasses raise the events it declares:
//
//     class ILevelCompletionHandler : public EventOwner<ILevelCompletionHandler> {
//       public: Event<ILevelCompletionHandler> OnLevelFinished; ...
//     };
//     void LevelCompletionHandler::CompleteLevel() { Raise(OnLevelFinished); }
template <typename Owner>
class EventOwner {
  protected:
    EventOwner() = default;
    ~EventOwner() = default;

    template <typename... Args, typename... Given>
    static void Raise(const Event<Owner, Args...>& event, Given&&... args) {
        event.Raise(std::forward<Given>(args)...);
    }
    template <typename... Args>
    static void Clear(Event<Owner, Args...>& event) {
        event.Clear();
    }
};

}  // namespace engine

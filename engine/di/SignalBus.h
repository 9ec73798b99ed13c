#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Event.h"
#include "engine/di/TypeId.h"

namespace engine {

// Signals of declared types, fired to their subscribers in subscription order (inside Fire). A bus
// sees the signals declared on its parents' buses (a scene context's bus reaches the app's).
// Subscribing to or firing an undeclared signal is an error that is logged and otherwise ignored.
//
//   container.DeclareSignal<SignalCurrencyCollected>();
//   _subscription = _signalBus->Subscribe<SignalCurrencyCollected>([this](auto& s) { TryToShow(s); });
//   _signalBus->Fire(SignalCurrencyCollected{this});
class SignalBus {
  public:
    explicit SignalBus(SignalBus* parent = nullptr) : parent_(parent) {}
    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;

    template <typename S>
    void DeclareSignal() {
        auto& slot = channels_[TypeIdOf<S>()];
        if (!slot) slot = std::make_unique<Channel<S>>();
    }
    template <typename S>
    bool IsDeclared() const {
        return Find(TypeIdOf<S>()) != nullptr;
    }

    // The handler stays subscribed while the returned handle lives.
    template <typename S>
    [[nodiscard]] Subscription Subscribe(std::function<void(const S&)> handler) {
        auto* channel = static_cast<Channel<S>*>(Find(TypeIdOf<S>()));
        if (!channel) {
            ReportUndeclared("subscribe to", TypeNameOf<S>());
            return {};
        }
        return channel->event.Subscribe(std::move(handler));
    }
    template <typename S>
    [[nodiscard]] Subscription Subscribe(std::function<void()> handler) {
        return Subscribe<S>(std::function<void(const S&)>([h = std::move(handler)](const S&) { h(); }));
    }

    template <typename S>
    void Fire(const S& signal) {
        auto* channel = static_cast<Channel<S>*>(Find(TypeIdOf<S>()));
        if (!channel) {
            ReportUndeclared("fire", TypeNameOf<S>());
            return;
        }
        channel->event.Raise(signal);
    }
    template <typename S>
    void Fire() {
        Fire(S{});
    }

    template <typename S>
    std::size_t SubscriberCount() const {
        auto* channel = static_cast<const Channel<S>*>(Find(TypeIdOf<S>()));
        return channel ? channel->event.Count() : 0;
    }

  private:
    struct ChannelBase {
        virtual ~ChannelBase() = default;
    };
    template <typename S>
    struct Channel : ChannelBase {
        Event<SignalBus, const S&> event;
    };

    ChannelBase* Find(TypeId id) const {
        for (const SignalBus* bus = this; bus; bus = bus->parent_) {
            auto it = bus->channels_.find(id);
            if (it != bus->channels_.end()) return it->second.get();
        }
        return nullptr;
    }
    static void ReportUndeclared(const char* what, const std::string& type);

    SignalBus* parent_;
    std::unordered_map<TypeId, std::unique_ptr<ChannelBase>> channels_;
};

}  // namespace engine

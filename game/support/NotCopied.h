#pragma once

namespace game {

// A member that a copy of its owner starts without (a subscription, a running tween, a resolved
// service): copying gives a default value, so components keep their generated copy constructor
// for cloning templates.
template <typename T>
class NotCopied {
  public:
    NotCopied() = default;
    NotCopied(const NotCopied&) {}
    NotCopied& operator=(const NotCopied&) { return *this; }

    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }
    NotCopied& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }

  private:
    T value_{};
};

}  // namespace game

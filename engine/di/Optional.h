#pragma once

namespace engine {

// An injected service that may be absent: `Construct(Optional<IAdController> ads)` receives an empty
// value instead of an error when nothing is bound.
template <typename T>
class Optional {
  public:
    Optional() = default;
    explicit Optional(T* value) : value_(value) {}
    T* get() const { return value_; }
    T* operator->() const { return value_; }
    T& operator*() const { return *value_; }
    explicit operator bool() const { return value_ != nullptr; }

  private:
    T* value_ = nullptr;
};

}  // namespace engine

#pragma once
#include <memory>
#include <unordered_map>

#include "engine/core/Assert.h"

namespace engine {

// Base of everything the engine can destroy: scene objects and components. Its life flag lets
// Ref<T> handles read as null once the target is gone.
class Object {
  public:
    Object() : alive_(std::make_shared<bool>(true)) {}
    // A copy is a new object with its own life.
    Object(const Object&) : alive_(std::make_shared<bool>(true)) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { *alive_ = false; }

    const std::shared_ptr<bool>& LifeFlag() const { return alive_; }

  private:
    std::shared_ptr<bool> alive_;
};

// Maps originals to copies while a hierarchy is cloned, so copies can point at their own parts.
using CloneMap = std::unordered_map<const Object*, Object*>;

// A handle that may outlive its target: reads as null once the target is destroyed.
template <typename T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <typename U>
    Ref(const Ref<U>& other) : ptr_(other.Get()), alive_(other.Get() ? other.Get()->LifeFlag() : nullptr) {}

    void Reset(T* target = nullptr) {
        ptr_ = target;
        if (target)
            alive_ = static_cast<const Object*>(target)->LifeFlag();
        else
            alive_.reset();
    }
    T* Get() const {
        auto a = alive_.lock();
        return (a && *a) ? ptr_ : nullptr;
    }
    T* operator->() const {
        T* target = Get();
        HOG_ASSERT(target, "dereferencing an empty or expired Ref");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

    // After a clone: point at the copy of the target when the target was part of the cloned tree.
    void Remap(const CloneMap& map) {
        if (!ptr_) return;
        auto it = map.find(static_cast<const Object*>(ptr_));
        if (it != map.end()) Reset(static_cast<T*>(it->second));
    }

  private:
    T* ptr_ = nullptr;
    std::weak_ptr<bool> alive_;
};

}  // namespace engine

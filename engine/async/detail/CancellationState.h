#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/CancellationToken.h"

namespace engine::detail {

struct CancellationState {
    struct Callback {
        std::uint64_t id;
        std::function<void()> fn;
        bool alive = true;
    };
    bool cancelled = false;
    bool disposed = false;
    std::uint64_t nextId = 0;
    std::vector<std::shared_ptr<Callback>> callbacks;
    // Registrations on the parents of a linked source.
    std::vector<CancellationRegistration> parents;

    ~CancellationState();
    std::uint64_t Add(std::function<void()> fn);
    void Remove(std::uint64_t id);
    void Cancel();
};

}  // namespace engine::detail

#pragma once

// Programmer errors (a broken invariant, not bad content or input): in a debug build the failed
// condition and its place are printed and the process aborts, so the fault shows where it happened
// instead of as a null dereference later. Release builds compile the check away.
#ifdef NDEBUG
#define HOG_ASSERT(condition, message) ((void)0)
#else
#define HOG_ASSERT(condition, message) \
    ((condition) ? (void)0 : ::engine::detail::AssertFailed(#condition, message, __FILE__, __LINE__))
#endif

namespace engine::detail {
[[noreturn]] void AssertFailed(const char* condition, const char* message, const char* file, int line);
}  // namespace engine::detail

// Programmer errors stop a debug build at the fault, with the broken rule in the message.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Engine.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace core_tests {
namespace {

struct Owner {
    engine::Event<Owner> changed;
    void Raise() { changed.Raise(); }
};

struct Misuse {
    const char* name;
    std::function<void()> act;
    const char* message;
};

TEST(Assert, ProgrammerErrorsStopTheDebugBuildWithTheirRule) {
#ifdef NDEBUG
    GTEST_SKIP() << "checks are compiled out of release builds";
#else
    ASSERT_EQ(engine::Engine::CurrentOrNull(), nullptr);
    const Misuse cases[] = {
        {"no engine", [] { engine::Engine::Current().frameIndex(); }, "no engine is running"},
        {"empty handle",
         [] {
             engine::Ref<engine::Component> none;
             none->enabled();
         },
         "empty or expired Ref"},
        {"moved-from event",
         [] {
             Owner a;
             Owner b{std::move(a)};
             a.Raise();
         },
         "raising a moved-from event"},
    };
    for (const Misuse& m : cases) EXPECT_DEATH(m.act(), m.message) << m.name;
#endif
}

}  // namespace
}  // namespace core_tests

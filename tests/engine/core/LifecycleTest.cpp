// Lifecycle order: what runs when, for components made, enabled, disabled and destroyed at every moment.
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/EngineFixture.h"

namespace core_tests {
namespace {
using engine::Ref;
using engine::SceneObject;
using Strings = std::vector<std::string>;

class Lifecycle : public testing_support::EngineFixture {
  protected:
    ~Lifecycle() override { engine.reset(); }  // the scene goes before the journal its probes write to
    Probe* Add(SceneObject* o, const std::string& tag, Probe::Hook awake = {}) {
        return o->AddComponent<Probe>(tag, journal, std::move(awake));
    }
    Journal journal;
};

TEST_F(Lifecycle, MomentsRunInOrderAcrossFrames) {
    auto* o = SceneObject::Create("o");
    Probe* p = Add(o, "A");
    EXPECT_EQ(journal.lines, (Strings{"A.Awake@0", "A.OnEnable@0"}));  // at once, before any frame
    Step();
    Step();
    Ref<Probe> ref(p);
    SceneObject::Destroy(o);
    EXPECT_TRUE(ref) << "destruction waits for the end of the frame";
    Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(journal.lines,
              (Strings{"A.Awake@0", "A.OnEnable@0", "A.Start@1", "A.Update@1", "A.LateUpdate@1", "A.Update@2",
                       "A.LateUpdate@2", "A.OnDisable@3", "A.OnDestroy@3"}));
}

TEST_F(Lifecycle, EveryStartRunsBeforeAnyUpdate) {
    auto* o = SceneObject::Create("o");
    Add(o, "A");
    Add(SceneObject::Create("p"), "B");
    Step();
    EXPECT_EQ(journal.MomentsOf("A"), (Strings{"Awake", "OnEnable", "Start", "Update", "LateUpdate"}));
    Strings frame1(journal.lines.begin() + 4, journal.lines.end());
    EXPECT_EQ(frame1, (Strings{"A.Start@1", "B.Start@1", "A.Update@1", "B.Update@1", "A.LateUpdate@1",
                               "B.LateUpdate@1"}));
}

// A component made from inside another one's moment wakes at once and starts on the next frame.
struct MadeInside {
    const char* moment;
    int frameOfMaking;  // the frame whose callbacks make it (0: before the first frame)
};
class MadeInsideCallback : public Lifecycle, public ::testing::WithParamInterface<MadeInside> {};

TEST_P(MadeInsideCallback, StartsNextFrame) {
    const std::string moment = GetParam().moment;
    auto* host = SceneObject::Create("host");
    bool made = false;
    auto make = [&](Probe&) {
        if (made) return;
        made = true;
        Add(SceneObject::Create("child"), "C");
    };
    Probe* p = Add(host, "H", moment == "Awake" ? Probe::Hook(make) : Probe::Hook{});
    if (moment == "Start") p->onStart = make;
    if (moment == "Update") p->onUpdate = make;
    if (moment == "LateUpdate") p->onLateUpdate = make;
    if (moment == "OnDisable") p->onDisable = make;
    if (moment == "OnDestroy") p->onDestroy = make;
    Step();
    if (moment == "OnDisable") host->SetActive(false);
    if (moment == "OnDestroy") engine::Component::Destroy(p);
    Step(3);
    ASSERT_TRUE(made);
    const std::int64_t madeAt = GetParam().frameOfMaking;
    EXPECT_EQ(journal.FirstFrame("C", "Awake"), madeAt);
    EXPECT_EQ(journal.FirstFrame("C", "OnEnable"), madeAt);
    EXPECT_EQ(journal.FirstFrame("C", "Start"), madeAt + 1);
    EXPECT_EQ(journal.FirstFrame("C", "Update"), madeAt + 1);
    Strings all = journal.MomentsOf("C");
    ASSERT_GE(all.size(), 5u);
    Strings first(all.begin(), all.begin() + 5);
    EXPECT_EQ(first, (Strings{"Awake", "OnEnable", "Start", "Update", "LateUpdate"}));
    // It keeps updating once a frame afterwards.
    EXPECT_EQ(journal.Count("C.Update@" + std::to_string(madeAt + 2)), 1);
}

INSTANTIATE_TEST_SUITE_P(Moments, MadeInsideCallback,
                         ::testing::Values(MadeInside{"Awake", 0}, MadeInside{"Start", 1},
                                           MadeInside{"Update", 1}, MadeInside{"LateUpdate", 1},
                                           MadeInside{"OnDisable", 1}, MadeInside{"OnDestroy", 2}),
                         [](const auto& p) { return std::string(p.param.moment); });

// An object destroyed from inside a moment stops acting at once and is torn down at the end of that
// frame, exactly once.
struct DestroyedInside {
    const char* moment;
    bool byItself;  // its own component asks, or another object's
};
class DestroyedInsideCallback : public Lifecycle, public ::testing::WithParamInterface<DestroyedInside> {};

TEST_P(DestroyedInsideCallback, StopsAtOnceAndIsTornDownAtFrameEnd) {
    const std::string moment = GetParam().moment;
    SceneObject* victim = nullptr;
    bool asked = false;
    std::int64_t askedIn = -1;
    auto kill = [&](Probe&) {
        if (asked) return;
        asked = true;
        askedIn = engine->frameIndex();
        SceneObject::Destroy(victim);
    };
    // The killer is made first, so it runs before the victim within each moment.
    SceneObject* killerObject = SceneObject::Create("killer");
    victim = SceneObject::Create("victim");
    Probe* killer = nullptr;
    if (!GetParam().byItself) killer = Add(killerObject, "K");
    Probe* v = Add(victim, "V", GetParam().byItself && moment == "Awake" ? Probe::Hook(kill) : Probe::Hook{});
    Probe* v2 = Add(victim, "W");  // a second component of the same object
    auto* child = SceneObject::Create("child", victim);
    Add(child, "X");
    Probe* hook = GetParam().byItself ? v : killer;
    if (moment == "Start") hook->onStart = kill;
    if (moment == "Update") hook->onUpdate = kill;
    if (moment == "LateUpdate") hook->onLateUpdate = kill;
    Ref<SceneObject> victimRef(victim), childRef(child);
    Ref<Probe> secondRef(v2);
    Step(3);
    ASSERT_TRUE(asked);
    if (moment == "Awake") askedIn = 1;  // asked before the first frame: torn down at its end
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(secondRef);
    for (const char* tag : {"V", "W", "X"}) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(journal.Count(std::string(tag) + ".OnDestroy@" + std::to_string(askedIn)), 1);
        EXPECT_EQ(journal.Count(std::string(tag) + ".OnDisable@" + std::to_string(askedIn)), 1);
        Strings moments = journal.MomentsOf(tag);
        EXPECT_EQ(std::count(moments.begin(), moments.end(), "OnDestroy"), 1);
        EXPECT_EQ(moments.back(), "OnDestroy");
        // Nothing updates once its object is marked, not even later in the same frame.
        std::int64_t lastUpdate = std::max(journal.FirstFrame(tag, "Update"), std::int64_t{-1});
        for (auto& l : journal.lines)
            if (l.rfind(std::string(tag) + ".Update@", 0) == 0 ||
                l.rfind(std::string(tag) + ".LateUpdate@", 0) == 0)
                lastUpdate = std::stoll(l.substr(l.find('@') + 1));
        if (moment == "Awake" || moment == "Start") {
            EXPECT_EQ(lastUpdate, -1);
        } else {
            EXPECT_LE(lastUpdate, askedIn);
        }
    }
    // The victim's components asked in Update never see their LateUpdate of that frame.
    if (moment == "Update") {
        EXPECT_EQ(journal.Count("V.LateUpdate@" + std::to_string(askedIn)), 0);
        EXPECT_EQ(journal.Count("W.LateUpdate@" + std::to_string(askedIn)), 0);
        EXPECT_EQ(journal.Count("X.LateUpdate@" + std::to_string(askedIn)), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, DestroyedInsideCallback,
                         ::testing::Values(DestroyedInside{"Awake", true}, DestroyedInside{"Start", true},
                                           DestroyedInside{"Update", true},
                                           DestroyedInside{"LateUpdate", true},
                                           DestroyedInside{"Start", false}, DestroyedInside{"Update", false},
                                           DestroyedInside{"LateUpdate", false}),
                         [](const auto& p) {
                             return std::string(p.param.moment) + (p.param.byItself ? "_Self" : "_Other");
                         });

TEST_F(Lifecycle, DestroyInsideOnDestroyCascadesWithinTheSameFrame) {
    auto* a = SceneObject::Create("a");
    auto* b = SceneObject::Create("b");
    auto* c = SceneObject::Create("c");
    Add(a, "A")->onDestroy = [&](Probe&) { SceneObject::Destroy(b); };
    Add(b, "B")->onDestroy = [&](Probe&) { SceneObject::Destroy(c); };
    Add(c, "C");
    Ref<SceneObject> rb(b), rc(c);
    Step();
    SceneObject::Destroy(a);
    Step();
    EXPECT_FALSE(rb);
    EXPECT_FALSE(rc);
    EXPECT_EQ(journal.Count("C.OnDestroy@2"), 1);
}

// Asking twice, or for a part and its whole, tears everything down exactly once.
struct DestroyTwice {
    const char* name;
    std::vector<std::string> requests;  // "obj", "comp", "child", "childComp"; repeated on purpose
    bool secondFrame;                   // the repeat comes a frame later (after the target is gone)
};
class DestroyingTwice : public Lifecycle, public ::testing::WithParamInterface<DestroyTwice> {};

TEST_P(DestroyingTwice, IsHarmless) {
    auto* obj = SceneObject::Create("obj");
    auto* child = SceneObject::Create("child", obj);
    Probe* comp = Add(obj, "O");
    Probe* childComp = Add(child, "C");
    Ref<SceneObject> objRef(obj), childRef(child);
    Ref<Probe> compRef(comp), childCompRef(childComp);
    auto request = [&](const std::string& what) {
        if (what == "obj") SceneObject::Destroy(objRef.Get());
        if (what == "child") SceneObject::Destroy(childRef.Get());
        if (what == "comp") engine::Component::Destroy(compRef.Get());
        if (what == "childComp") engine::Component::Destroy(childCompRef.Get());
    };
    Step();
    const auto& reqs = GetParam().requests;
    for (std::size_t i = 0; i < reqs.size(); ++i) {
        if (GetParam().secondFrame && i == reqs.size() - 1) Step();
        request(reqs[i]);
    }
    Step(2);
    EXPECT_EQ(journal.Count("O.OnDestroy@2"), 1);
    EXPECT_EQ(journal.Count("C.OnDestroy@2"), 1);
    EXPECT_EQ(journal.MomentsOf("O").back(), "OnDestroy");
    EXPECT_EQ(journal.MomentsOf("C").back(), "OnDestroy");
    EXPECT_FALSE(compRef);
    EXPECT_FALSE(childCompRef);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DestroyingTwice,
    ::testing::Values(DestroyTwice{"ObjectTwice", {"obj", "obj"}, false},
                      DestroyTwice{"ObjectAgainNextFrame", {"obj", "obj"}, true},
                      DestroyTwice{"ComponentsTwice", {"comp", "childComp", "comp", "childComp"}, false},
                      DestroyTwice{"ComponentThenItsObject", {"comp", "childComp", "obj"}, false},
                      DestroyTwice{"ObjectThenItsComponent", {"obj", "comp", "childComp"}, false},
                      DestroyTwice{"ChildThenParent", {"child", "obj", "comp"}, false},
                      DestroyTwice{"ParentThenChild", {"obj", "child", "childComp"}, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Lifecycle, DisabledParentReachesItsChildren) {
    auto* parent = SceneObject::Create("parent");
    auto* child = SceneObject::Create("child", parent);
    auto* grandChild = SceneObject::Create("grandChild", child);
    Add(child, "C");
    Add(grandChild, "G");
    Step();
    journal.Clear();

    parent->SetActive(false);
    EXPECT_FALSE(grandChild->activeInHierarchy());
    EXPECT_TRUE(grandChild->activeSelf());
    EXPECT_EQ(journal.lines, (Strings{"C.OnDisable@1", "G.OnDisable@1"}));
    Step();
    EXPECT_EQ(journal.lines.size(), 2u) << "nothing updates under an inactive parent";

    // A child switched off while its parent is off stays off when the parent comes back.
    child->SetActive(false);
    journal.Clear();
    parent->SetActive(true);
    EXPECT_TRUE(journal.lines.empty());
    child->SetActive(true);
    EXPECT_EQ(journal.lines, (Strings{"C.OnEnable@2", "G.OnEnable@2"}));
    Step();
    EXPECT_EQ(journal.Count("C.Start@3"), 0) << "Start runs once, not again after re-enabling";
    EXPECT_EQ(journal.Count("C.Update@3"), 1);
}

TEST_F(Lifecycle, ComponentAddedToAnInactiveObjectWaitsForActivation) {
    auto* parent = SceneObject::Create("parent");
    parent->SetActive(false);
    auto* o = SceneObject::Create("o", parent);
    Probe* p = Add(o, "A");
    EXPECT_FALSE(p->IsAwake());
    Step(2);
    EXPECT_TRUE(journal.lines.empty()) << "no Awake, Start or Update while inactive";

    parent->SetActive(true);  // between frames 2 and 3
    EXPECT_EQ(journal.lines, (Strings{"A.Awake@2", "A.OnEnable@2"}));
    Step();
    EXPECT_EQ(journal.FirstFrame("A", "Start"), 3);
    EXPECT_EQ(journal.FirstFrame("A", "Update"), 3);
}

TEST_F(Lifecycle, ComponentNeverActiveIsDestroyedWithoutOnDestroy) {
    auto* o = SceneObject::Create("o");
    o->SetActive(false);
    Probe* p = Add(o, "A");
    int destroying = 0;
    auto sub = p->OnDestroying.Subscribe([&] { ++destroying; });
    SceneObject::Destroy(o);
    Step();
    EXPECT_TRUE(journal.lines.empty()) << "OnDestroy only follows an Awake";
    EXPECT_EQ(destroying, 1) << "lifetime listeners still hear of it";
}

TEST_F(Lifecycle, DisabledBeforeStartStartsWhenEnabled) {
    Probe* p = Add(SceneObject::Create("o"), "A");
    p->SetEnabled(false);
    Step(2);
    EXPECT_EQ(journal.FirstFrame("A", "Start"), -1);
    p->SetEnabled(true);
    Step();
    EXPECT_EQ(journal.FirstFrame("A", "Start"), 3);
    EXPECT_EQ(journal.Count("A.Start@3"), 1);
}

TEST_F(Lifecycle, EnabledDuringUpdateStartsNextFrame) {
    auto* sleeper = SceneObject::Create("sleeper");
    sleeper->SetActive(false);
    Add(sleeper, "S");
    Add(SceneObject::Create("waker"), "W")->onUpdate = [&](Probe&) { sleeper->SetActive(true); };
    Step();
    EXPECT_EQ(journal.FirstFrame("S", "Awake"), 1);
    EXPECT_EQ(journal.FirstFrame("S", "Update"), -1) << "no Update before its Start";
    EXPECT_EQ(journal.Count("S.LateUpdate@1"), 0);
    Step();
    EXPECT_EQ(journal.FirstFrame("S", "Start"), 2);
}

TEST_F(Lifecycle, AwakeCanDeactivateItsOwnObject) {
    auto* o = SceneObject::Create("o");
    Add(o, "A", [](Probe& p) { p.gameObject().SetActive(false); });
    Add(o, "B");
    EXPECT_EQ(journal.lines, (Strings{"A.Awake@0"})) << "no OnEnable on an object switched off in Awake";
    o->SetActive(true);
    EXPECT_EQ(journal.lines, (Strings{"A.Awake@0", "A.OnEnable@0", "B.Awake@0", "B.OnEnable@0"}));
}

// Objects and components made inside destroy callbacks must not outlive their object with the
// engine still pointing at them (the address sanitizer sees any such use).
TEST_F(Lifecycle, PartsMadeInsideOnDestroyGoWithTheirObject) {
    auto* o = SceneObject::Create("o");
    Add(o, "A")->onDestroy = [&](Probe& p) {
        Add(&p.gameObject(), "Late");
        Add(SceneObject::Create("lateChild", &p.gameObject()), "LateChild");
    };
    Step();
    SceneObject::Destroy(o);
    Step(2);
    EXPECT_EQ(journal.MomentsOf("Late"), (Strings{"Awake", "OnEnable", "OnDisable", "OnDestroy"}));
    EXPECT_EQ(journal.MomentsOf("LateChild"), (Strings{"Awake", "OnEnable", "OnDisable", "OnDestroy"}));
}

TEST_F(Lifecycle, ObjectsMadeWhileTheSceneUnloadsAreDestroyedToo) {
    engine->RegisterScene("Next", [](engine::Scene&) {});
    Add(SceneObject::Create("o"), "A")->onDestroy = [&](Probe&) { Add(SceneObject::Create("spawned"), "S"); };
    Step();
    engine->LoadSceneNow("Next");
    EXPECT_EQ(journal.MomentsOf("S"), (Strings{"Awake", "OnEnable", "OnDisable", "OnDestroy"}));
    EXPECT_EQ(engine->ActiveScene().Find("spawned"), nullptr);
    Step(2);  // the engine no longer walks anything freed
    EXPECT_EQ(journal.FirstFrame("S", "Update"), -1);
}

}  // namespace
}  // namespace core_tests

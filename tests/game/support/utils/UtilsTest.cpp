#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "game/support/AlwaysLookAtCamera.h"
#include "game/support/CollectionExtension.h"
#include "game/support/DateTimeExtension.h"
#include "game/support/EnumedArray.h"
#include "game/support/GameObjectExtension.h"
#include "game/support/Random.h"
#include "game/support/ScrollRectExtension.h"
#include "game/support/TextFormatter.h"
#include "tests/support/EngineFixture.h"

using namespace game;

namespace {

TEST(TextFormatterTest, CompactNumbers) {
    struct Case {
        float value;
        const char* expected;
    };
    // 1005 and 1015: the float quotient lies just below the decimal half, which still rounds up.
    const Case cases[] = {
        {0, "0"},         {999, "999"},       {999.7f, "999"},  {-1, "-1"},       {-1500, "-1500"},
        {-0.5f, "-1"},    {1000, "1.00K"},    {1500, "1.50K"},  {9999, "10.00K"}, {10000, "10.0K"},
        {12345, "12.3K"}, {99999, "100.0K"},  {100000, "100K"}, {123456, "123K"}, {999999, "1000K"},
        {1e6f, "1.00M"},  {2500000, "2.50M"}, {1e9f, "1.00B"},  {1e12f, "1.00T"}, {1e15f, "1.00q"},
        {1e18f, "1.00Q"}, {1e21f, "1.00s"},   {1e24f, "1.00S"}, {1e27f, "1.00O"}, {1e30f, "1.00N"},
        {1e33f, "1.00D"}, {1e36f, "1.00U"},   {5e37f, "50.0U"}, {3e38f, "300U"},  {1005, "1.01K"},
        {1015, "1.02K"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextFormatter::FormatNumber(c.value), c.expected) << c.value;
    EXPECT_EQ(TextFormatter::ToFormattedString(1500), "1.50K");
    EXPECT_EQ(TextFormatter::ToFormattedString(-2000000), "-2000000");
    EXPECT_EQ(TextFormatter::Suffixes().size(), 12u);
}

TEST(ShuffleTest, SeededShufflesRepeatAndKeepTheElements) {
    std::vector<int> a(20), b(20);
    std::iota(a.begin(), a.end(), 0);
    b = a;
    Random r1(42), r2(42);
    CollectionExtension::Shuffle(a, r1);
    CollectionExtension::Shuffle(b, r2);
    EXPECT_EQ(a, b);
    EXPECT_EQ(r1.Draws(), 19u);
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> original(20);
    std::iota(original.begin(), original.end(), 0);
    EXPECT_EQ(sorted, original);
    EXPECT_NE(a, original);

    Random::SeedGame(7);
    std::vector<int> c = original;
    CollectionExtension::Shuffle(c);
    Random::SeedGame(7);
    std::vector<int> d = original;
    CollectionExtension::Shuffle(d);
    EXPECT_EQ(c, d);
}

TEST(ShuffleTest, ShortListsDrawNothing) {
    for (std::size_t n : {0u, 1u}) {
        std::vector<std::string> list(n, "x");
        Random r(1);
        CollectionExtension::Shuffle(list, r);
        EXPECT_EQ(list.size(), n);
        EXPECT_EQ(r.Draws(), 0u);
    }
}

TEST(RandomTest, RangeStaysInsideAndCoversIt) {
    Random r(3);
    std::vector<int> seen(5, 0);
    for (int i = 0; i < 1000; ++i) {
        int v = r.Range(0, 5);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 5);
        ++seen[v];
    }
    for (int count : seen) EXPECT_GT(count, 120);
    EXPECT_EQ(r.Range(4, 4), 4);
    EXPECT_EQ(r.Range(4, 2), 4);
    float f = r.Value();
    EXPECT_GE(f, 0.0f);
    EXPECT_LT(f, 1.0f);
}

TEST(DateTimeExtensionTest, RoundTripsAndDamagedText) {
    engine::LogCapture log;
    using namespace std::chrono;
    EXPECT_EQ(DateTimeExtension::ToDateTime(""), DateTimeExtension::MinValue());
    EXPECT_EQ(DateTimeExtension::ToDateString(DateTimeExtension::MinValue()), "01/01/0001 00:00:00");
    struct Case {
        const char* text;
        const char* normalised;  // nullptr: does not parse
    };
    const Case cases[] = {
        {"03/07/2024 14:05:09", "03/07/2024 14:05:09"},
        {"12/31/1999 23:59:59", "12/31/1999 23:59:59"},
        {"02/29/2024 00:00:00", "02/29/2024 00:00:00"},
        {"3/7/2024 4:05:09", "03/07/2024 04:05:09"},
        {"03/07/2024", "03/07/2024 00:00:00"},
        {"02/30/2024 00:00:00", nullptr},
        {"13/01/2024 00:00:00", nullptr},
        {"03/07/2024 24:00:00", nullptr},
        {"garbage", nullptr},
        {"03/07/2024 14:05:09 trailing", nullptr},
        {"03-07-2024 14:05:09", nullptr},
    };
    for (const Case& c : cases) {
        log.Clear();
        DateTime parsed = DateTimeExtension::ToDateTime(c.text);
        if (c.normalised) {
            EXPECT_EQ(DateTimeExtension::ToDateString(parsed), c.normalised) << c.text;
            EXPECT_TRUE(log.Errors().empty()) << c.text;
        } else {
            EXPECT_EQ(parsed, DateTimeExtension::MinValue()) << c.text;
            EXPECT_EQ(log.CountErrors(std::string("Can`t read the date \"") + c.text), 1) << c.text;
        }
    }
    DateTime t = sys_days{year{2024} / March / 7} + hours{14} + minutes{5} + seconds{9};
    EXPECT_EQ(DateTimeExtension::ToDateTime(DateTimeExtension::ToDateString(t)), t);
}

enum class Slot { First, Second, Third };

TEST(EnumedArrayTest, IndexIsTheEnumValue) {
    EnumedArray<std::string, Slot> array{{"a", "b", "c"}};
    EXPECT_EQ(array.GetValue(Slot::Third), "c");
    EXPECT_EQ(array.Length(), 3);
}

class SceneUtilsTest : public testing_support::EngineFixture {};

TEST_F(SceneUtilsTest, SetActiveSafeIgnoresDestroyedObjects) {
    engine::SceneObject* go = engine::SceneObject::Create("o");
    engine::Ref<engine::SceneObject> ref(go);
    GameObjectExtension::SetActiveSafe(ref, false);
    EXPECT_FALSE(go->activeSelf());
    engine::SceneObject::Destroy(go);
    Step();
    GameObjectExtension::SetActiveSafe(ref, true);  // no crash, nothing to do
    EXPECT_FALSE(ref);
}

TEST_F(SceneUtilsTest, AlwaysLookAtCameraCopiesTheCameraRotationAfterUpdates) {
    engine::SceneObject* camObject = engine::SceneObject::Create("Camera");
    auto* camera = camObject->AddComponent<engine::Camera>();
    camObject->transform().SetRotation(30);
    engine::SceneObject* label = engine::SceneObject::Create("Label");
    label->AddComponent<AlwaysLookAtCamera>()->camera.Reset(camera);
    Step();
    EXPECT_FLOAT_EQ(label->transform().rotation(), 30);
    camObject->transform().SetRotation(-45);
    Step();
    EXPECT_FLOAT_EQ(label->transform().rotation(), -45);

    engine::SceneObject* lonely = engine::SceneObject::Create("No camera");
    lonely->AddComponent<AlwaysLookAtCamera>();
    Step();
    EXPECT_FALSE(lonely->activeSelf());
}

TEST_F(SceneUtilsTest, FocusedScrollPosition) {
    auto* canvas = engine::UiFactory::CreateCanvas("Canvas");
    auto* root = engine::UiFactory::CreateRect("Root", &canvas->gameObject());
    engine::ScrollRect* scroll = engine::UiFactory::CreateScrollView("Scroll", root, true, false);
    auto* viewport = scroll->viewport.Get() ? scroll->viewport.Get()
                                            : scroll->gameObject().GetComponent<engine::RectTransform>();
    scroll->gameObject().GetComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {400, 100});
    engine::RectTransform* content = scroll->content.Get();
    ASSERT_NE(content, nullptr);
    content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 1400);
    content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, 100);
    Step();
    float view = content->transform().parent()->gameObject().GetComponent<engine::RectTransform>()->rect().w;
    ASSERT_GT(view, 0);
    (void)viewport;
    struct Case {
        float focusX;
        float expected;
    };
    // t = (focus - view/2) / (content - view), clamped
    const Case cases[] = {
        {0, 0}, {view / 2, 0}, {700, (700 - view / 2) / (1400 - view)}, {1400, 1}, {5000, 1}};
    for (Case c : cases) {
        engine::Vec2 p =
            ScrollRectExtension::CalculateFocusedScrollPosition(*scroll, engine::Vec2{c.focusX, 50});
        EXPECT_NEAR(p.x, c.expected, 1e-4f) << c.focusX;
    }
    // A content no larger than its viewport keeps the current position.
    content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, view);
    float before = scroll->normalizedPosition().x;
    EXPECT_EQ(ScrollRectExtension::CalculateFocusedScrollPosition(*scroll, engine::Vec2{300, 0}).x, before);
}

}  // namespace

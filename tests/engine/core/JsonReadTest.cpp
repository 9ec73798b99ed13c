/*
 * Checks the path from JSON text to validated values. ParseJson must turn malformed or excessive
 * text into one problem instead of a document, and ContentPathProblem must explain why a path is
 * unacceptable. JsonFields and JsonArray then read members out of a parsed document, appending
 * what they refuse to a shared ContentProblems list. The tests clear that list between steps so
 * that each count belongs to one read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/JsonFields.h"
#include "engine/core/JsonFile.h"

namespace {
using engine::ContentProblems;
using nlohmann::json;

// Anything but exactly one problem comes back as a count, such as "2 problems". A comparison then
// fails with readable text, and an empty list is never indexed.
std::string Only(const ContentProblems& problems) {
    if (problems.size() != 1) return std::to_string(problems.size()) + " problems";
    return problems[0].ToString();
}

TEST(JsonFile, RefusesWhatWouldMisleadOrExhaustTheReader) {
    struct Case {
        std::string text;
        const char* says;
        // Just the value-count case overrides this, with 4: four zeros plus the array around them
        // make 5 values.
        std::size_t maxValues = 500'000;
    } cases[] = {
        {"{\"a\": 1,", "unexpected end of input"},
        {"", "unexpected end of input"},
        {"{\"a\": 1} x", "syntax error"},
        {"{\"x\": {\"a\": 1, \"a\": 2}}", "member \"a\" is given twice"},
        {std::string(100, '[') + std::string(100, ']'), "nests deeper than 64 levels"},
        {"[0, 0, 0, 0]", "holds more than 4 values", 4},  // the array itself is a value
        {"[1e400]", "number overflow"},
        {"\"\xff\"", "invalid string"},
    };
    for (const auto& c : cases) {
        ContentProblems problems;
        engine::JsonLimits limits;
        limits.maxValues = c.maxValues;
        // The result must be empty as well as reported, so a caller cannot go on with half a
        // document.
        EXPECT_FALSE(engine::ParseJson(c.text, "f.json", problems, limits)) << c.text;
        ASSERT_EQ(problems.size(), 1u) << c.text;
        EXPECT_EQ(problems[0].file, "f.json");
        EXPECT_EQ(problems[0].field, "(syntax)");
        EXPECT_NE(problems[0].message.find(c.says), std::string::npos) << problems[0].message;
        // The parser library's own exception prefix must not leak into text meant for people who
        // edit content.
        EXPECT_EQ(problems[0].message.find("json.exception"), std::string::npos) << problems[0].message;
    }
    ContentProblems none;
    auto ok = engine::ParseJson("{\"a\": [1, {\"b\": null}], \"c\": \"d\"}", "f.json", none);
    ASSERT_TRUE(ok) << Only(none);
    EXPECT_EQ((*ok)["a"][1]["b"], nullptr);
    EXPECT_EQ((*ok)["c"], "d");
}

TEST(JsonFile, ContentPathsStayInsideTheFolder) {
    // Two dots are refused as a whole path segment only, so "a..b/c" passes while "art/.." does
    // not.
    for (const char* good : {"art/maps/t0_l0.jpg", "levels/a.json", "a..b/c", "./x.png"})
        EXPECT_EQ(engine::ContentPathProblem(good), "") << good;
    struct Case {
        const char* path;
        const char* says;
    } bad[] = {
        {"", "must name a file"},
        {"../secret.json", "no '..'"},
        {"art/../../x.png", "no '..'"},
        {"art/..", "no '..'"},
        {"/etc/passwd", "absolute"},
        {"art\\maps\\x.jpg", "'/'"},
        {"art/x\n.png", "control character"},
    };
    for (const auto& c : bad)
        EXPECT_NE(engine::ContentPathProblem(c.path).find(c.says), std::string::npos) << c.path;
}

// Each accessor refuses what would wrap, overflow or mislead later, and says what it expected.
TEST(JsonFields, ValuesAreCheckedAgainstTypeAndRange) {
    // The numbers sit just outside what a type can hold. 2147483648 and -2147483649 are one step
    // beyond a 32-bit int, 18446744073709551615 is the largest unsigned 64-bit value and would
    // turn into -1 if read as signed, and 1e39 fits a double but not a float, whose maximum is
    // about 3.4e38.
    json doc = json::parse(R"({
        "big": 2147483648, "huge": 18446744073709551615, "negative": -2147483649, "fraction": 2.5,
        "count": 0, "text": "a\u0001b", "long": "xxxxxxxxxxx", "empty": "", "scale": 1e39, "flag": 1,
        "point": [1], "path": "../x", "list": [1, 2, 3], "ok": 7 })");
    ContentProblems problems;
    engine::JsonFields f(doc, "l.json", "root", problems);
    struct Case {
        // The read is wrapped in a function so that it runs inside the loop, after the list has
        // been cleared, and not while the table is built.
        std::function<void()> read;
        const char* field;
        const char* says;
    } cases[] = {
        {[&] { f.Int("big", 0, 1000); }, "root.big", "from 0 to 1000, got 2147483648"},
        {[&] { f.Int("huge", 0, 1000); }, "root.huge", "got 18446744073709551615"},
        {[&] { f.Int("negative", -10, 10); }, "root.negative", "got -2147483649"},
        {[&] { f.Int("fraction", 0, 10); }, "root.fraction", "whole number from 0 to 10, got 2.5"},
        {[&] { f.OptionalInt("count", 5, 1, 10); }, "root.count", "from 1 to 10, got 0"},
        {[&] { f.String("text"); }, "root.text", "control character"},
        {[&] { f.String("long", 10); }, "root.long", "longer than 10 characters"},
        {[&] { f.Name("empty"); }, "root.empty", "must not be empty"},
        {[&] { f.Number("scale", 0.1f, 10); }, "root.scale", "from 0.1 to 10, got 1e+39"},
        {[&] { f.Bool("flag"); }, "root.flag", "true or false"},
        {[&] { f.Point("point", -1, 1); }, "root.point", "[x, y]"},
        {[&] { f.Path("path"); }, "root.path", "no '..'"},
        {[&] { f.Array("list", 4, 10); }, "root.list", "from 4 to 10 entries, has 3"},
        {[&] { f.Number("absent", 0, 1); }, "root.absent", "missing (expected a number)"},
        {[&] { f.Object("ok"); }, "root.ok", "must be an object"},
    };
    for (const auto& c : cases) {
        problems.clear();
        c.read();
        ASSERT_EQ(problems.size(), 1u) << c.field;
        EXPECT_EQ(problems[0].field, c.field);
        EXPECT_NE(problems[0].message.find(c.says), std::string::npos) << problems[0].message;
    }
    problems.clear();
    // The fallback answers when a value is absent or refused, so later arithmetic stays in range.
    EXPECT_EQ(f.OptionalInt("missing", 5, 1, 10), 5);
    EXPECT_EQ(f.Int("ok", 0, 10), 7);
    EXPECT_TRUE(problems.empty());
    // A refused value yields the lower bound of the range, here 3, and still adds a problem.
    EXPECT_EQ(f.Int("big", 3, 10), 3);
    // The one problem counted next comes from the refused "big" above. RejectUnknown adds nothing,
    // because a member counts as known once it has been asked for, even if its value was refused.
    f.RejectUnknown();
    // Every member read above is known; the rest are not.
    EXPECT_EQ(problems.size(), 1u);
    problems.clear();
    // A new reader starts with no member known. Reading just "ok" leaves 13 of the document's 14
    // members to be reported.
    engine::JsonFields fresh(doc, "l.json", "", problems);
    fresh.Int("ok", 0, 10);
    fresh.RejectUnknown();
    EXPECT_EQ(problems.size(), doc.size() - 1);
    EXPECT_EQ(problems[0].message, "unknown field");
}

TEST(JsonFields, AMissingObjectIsReportedOnceNotOncePerMember) {
    json doc = json::parse(R"({"items": [{"id": "a"}, 3]})");
    ContentProblems problems;
    engine::JsonFields root(doc, "l.json", "", problems);
    // The member is absent, yet a usable reader comes back. It stays silent from here on, so the
    // three calls below add nothing to the one problem already reported.
    engine::JsonFields map = root.Object("map");
    map.Number("x", 0, 1);
    map.String("picture");
    map.RejectUnknown();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].ToString(), "l.json: map: missing (expected an object)");
    problems.clear();
    engine::JsonArray items = root.Array("items", 1, 10);
    ASSERT_EQ(items.size(), 2u);
    // This read succeeds and adds no problem, which leaves the entry at index 1 as the single one
    // that Only sees.
    EXPECT_EQ(items.Object(0).Name("id"), "a");
    items.Object(1);
    EXPECT_EQ(Only(problems), "l.json: items[1]: must be an object");
}

}  // namespace

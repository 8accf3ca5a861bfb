/*
 * Checks the conversion between plain C++ records and JSON text in both directions. CATNOOK_FIELDS
 * lists a record's fields; ToJson writes them out, and FromJsonOverwrite applies a text over an
 * existing record, reporting through ApplyResult. The small records cover single cases, while
 * LevelRecord mixes the field kinds and serves the round trip and the bad input. Each test builds
 * its own records, so the order of the tests does not matter. The last test also calls JsonText
 * directly to check the nesting limit that parsing enforces before a record is touched.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/json/JsonObject.h"
#include "engine/json/JsonText.h"

namespace engine::json {
namespace {

struct SaveData {
    std::vector<int> completedPoints;
    CATNOOK_FIELDS(SaveData, completedPoints)
};

// Has to stay an aggregate, as the tests fill it in field order: HintData{9, 8, 7} sets the
// current count to 9, the start to 8 and the target to 7.
struct HintData {
    int currentHintCount = 5;
    int startCompletedLevelsToGetHint = 0;
    int targetCompletedLevelsToGetHint = 3;
    CATNOOK_FIELDS(HintData, currentHintCount, startCompletedLevelsToGetHint, targetCompletedLevelsToGetHint)
    bool operator==(const HintData&) const = default;
};

struct TutorialData {
    // Starts as true, so a text that sets it to false makes a visible change.
    bool isShowed = true;
    CATNOOK_FIELDS(TutorialData, isShowed)
};

// The one-byte type gives the enum a range of -128 to 127, which is why 300 is refused as out of
// range. The negative value checks that the sign survives.
enum class Difficulty : std::int8_t { Easy = 0, Normal = 1, Hard = 2, Secret = -1 };

// Declared out of alphabetical order, with one field of each kind.
struct LevelRecord {
    std::string title = "Attic";
    bool unlocked = false;
    Difficulty difficulty = Difficulty::Normal;
    float volume = 0.5f;
    double bestTime = 1.0;
    std::int64_t score = 0;
    std::uint64_t seed = 0;
    std::vector<std::string> foundCats;
    HintData hints;
    std::vector<HintData> history;
    // std::vector<bool> packs its bits and hands out proxy objects instead of bool references, so
    // it is a list kind of its own for the conversion code.
    std::vector<bool> stars;
    CATNOOK_FIELDS(LevelRecord, title, unlocked, difficulty, volume, bestTime, score, seed, foundCats, hints,
                   history, stars)
    bool operator==(const LevelRecord&) const = default;
};

// Failures print records as their JSON text.
void PrintTo(const HintData& r, std::ostream* os) {
    *os << ToJson(r);
}
// gtest finds PrintTo by argument-dependent lookup, so these overloads must stay in the namespace
// of the records.
void PrintTo(const LevelRecord& r, std::ostream* os) {
    *os << ToJson(r);
}

// Seventeen fields, one more than sixteen, so the macro is tried with a longer list than the other
// records give it.
struct Wide {
    int q = 1, w = 2, e = 3, r = 4, t = 5, y = 6, u = 7, i = 8, o = 9, p = 10, a = 11, s = 12, d = 13, f = 14,
        g = 15, h = 16, j = 17;
    CATNOOK_FIELDS(Wide, q, w, e, r, t, y, u, i, o, p, a, s, d, f, g, h, j)
};

TEST(JsonObjectTest, WritesFieldsInDeclarationOrderCompactly) {
    SaveData save;
    save.completedPoints = {0, 3, 5};
    LevelRecord level;
    level.foundCats = {"tabby", "say \"miau\""};
    level.history = {HintData{1, 2, 3}};
    level.stars = {true, false};
    // Widened to a double, 0.1f is about 0.100000001490116. The expected text is 0.1, so the
    // writer has to format the value as a float.
    level.volume = 0.1f;
    level.difficulty = Difficulty::Secret;

    struct Case {
        const char* name;
        std::string actual;
        std::string expected;
    };
    const Case cases[] = {
        {"list", ToJson(save), R"({"completedPoints":[0,3,5]})"},
        {"ints", ToJson(HintData{}),
         R"({"currentHintCount":5,"startCompletedLevelsToGetHint":0,"targetCompletedLevelsToGetHint":3})"},
        {"bool", ToJson(TutorialData{}), R"({"isShowed":true})"},
        {"every kind", ToJson(level),
         R"({"title":"Attic","unlocked":false,"difficulty":-1,"volume":0.1,"bestTime":1.0,"score":0,"seed":0,)"
         R"("foundCats":["tabby","say \"miau\""],)"
         R"("hints":{"currentHintCount":5,"startCompletedLevelsToGetHint":0,"targetCompletedLevelsToGetHint":3},)"
         R"("history":[{"currentHintCount":1,"startCompletedLevelsToGetHint":2,"targetCompletedLevelsToGetHint":3}],)"
         R"("stars":[true,false]})"},
        {"more than sixteen fields", ToJson(Wide{}),
         R"({"q":1,"w":2,"e":3,"r":4,"t":5,"y":6,"u":7,"i":8,"o":9,"p":10,"a":11,"s":12,"d":13,"f":14,)"
         R"("g":15,"h":16,"j":17})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, c.expected);
    }
    // ToJsonValue gives the tree instead of text, so it is compared with a parsed tree.
    EXPECT_EQ(ToJsonValue(save), nlohmann::ordered_json::parse(R"({"completedPoints":[0,3,5]})"));
}

TEST(JsonObjectTest, ApplyingOverwritesOnlyTheMembersPresent) {
    HintData hints{9, 8, 7};
    // Written by a version that had only the first field.
    EXPECT_TRUE(FromJsonOverwrite(R"({"currentHintCount":2})", hints).ok);
    // Only the first field was in the text: 9 became 2, while 8 and 7 stayed.
    EXPECT_EQ(hints, (HintData{2, 8, 7}));

    // Blank text counts as nothing to apply and is no error, unlike the text null, which the bad
    // input cases expect to be refused.
    for (const char* empty : {"", "  \n\t"}) {
        SCOPED_TRACE(testing::PrintToString(empty));
        HintData unchanged{9, 8, 7};
        const ApplyResult result = FromJsonOverwrite(empty, unchanged);
        EXPECT_TRUE(result.ok) << result.error;
        EXPECT_EQ(unchanged, (HintData{9, 8, 7}));
    }

    TutorialData tutorial;
    // Unknown members are skipped without an error. The isShowed inside other belongs to a deeper
    // level; if it leaked into the record, the field would end up true.
    const ApplyResult result = FromJsonOverwrite(
        R"({"removedLongAgo":[1,"x"],"isShowed":false,"other":{"isShowed":true}})", tutorial);
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_FALSE(tutorial.isShowed);

    // A present member replaces the field even with an empty or zero value.
    SaveData save;
    save.completedPoints = {1, 2};
    EXPECT_TRUE(FromJsonOverwrite(R"({"completedPoints":[]})", save).ok);
    EXPECT_TRUE(save.completedPoints.empty());
}

TEST(JsonObjectTest, RoundTripKeepsEveryValueAndListOrder) {
    LevelRecord written;
    written.title = "ünïcödé 猫";
    written.unlocked = true;
    written.difficulty = Difficulty::Hard;
    written.volume = 7.038531e-26f;  // its shortest text reads back as a neighbouring float
    written.bestTime = 0.1;
    written.score = std::numeric_limits<std::int64_t>::min();
    // The largest value, 18446744073709551615, has no exact double and does not fit a signed
    // 64-bit integer, so a reader taking either route would change it.
    written.seed = std::numeric_limits<std::uint64_t>::max();
    // Unsorted and with a repeated entry, so sorting or removing duplicates would show.
    written.foundCats = {"c", "a", "b", "a"};
    written.hints = {4, 5, 6};
    written.history = {HintData{3, 2, 1}, HintData{1, 2, 3}};
    written.stars = {false, true, true};

    LevelRecord read;
    // The record being read starts with other contents. Lists are replaced and not merged: "stale"
    // must vanish and the three history entries must become two.
    read.foundCats = {"stale"};
    read.history = {HintData{}, HintData{}, HintData{}};
    const ApplyResult result = FromJsonOverwrite(ToJson(written), read);

    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(read, written);
    EXPECT_EQ(ToJson(read), ToJson(written));
}

TEST(JsonObjectTest, NestedRecordsApplyOverAndEnumsReadTheirNumber) {
    LevelRecord level;
    level.hints = {9, 8, 7};
    const ApplyResult result = FromJsonOverwrite(
        R"({"hints":{"startCompletedLevelsToGetHint":1},"difficulty":2,"volume":1})", level);

    EXPECT_TRUE(result.ok) << result.error;
    // A nested record is applied member by member, unlike a list: only the start value was given,
    // so {9, 8, 7} becomes {9, 1, 7}.
    EXPECT_EQ(level.hints, (HintData{9, 1, 7}));
    EXPECT_EQ(level.difficulty, Difficulty::Hard);
    EXPECT_EQ(level.volume, 1.0f);  // an integer is a fine number for a float
}

// The error text must contain each of errorMentions, and expectedChange is run on a copy of the
// starting record to give the result to compare with.
struct BadInput {
    const char* name;
    const char* text;
    std::vector<std::string> errorMentions;
    std::function<void(LevelRecord&)> expectedChange;  // what the readable members do
};

TEST(JsonObjectTest, BadInputIsReportedAndOnlyReadableMembersApply) {
    const auto none = [](LevelRecord&) {};
    // Text that does not parse, or is not an object, applies nothing: the valid score of 7 beside
    // 1e400 is dropped too. Inside an object, a wrong member costs only itself, so the title still
    // becomes "Loft" beside a bad score. Reading also goes on after an error, which is why
    // difficulty and seed are both named. A list is kept whole or not at all, while a nested
    // record still takes its readable members.
    const std::vector<BadInput> cases = {
        {"not JSON", R"({"title":"Loft",)", {"not valid JSON"}, none},
        {"number beyond a double", R"({"score":7,"t":1e400})", {"not valid JSON", "1e400"}, none},
        {"a list", "[1,2]", {"object"}, none},
        {"a number", "42", {"object"}, none},
        {"null", "null", {"object"}, none},
        {"text for an int",
         R"({"score":"12","title":"Loft"})",
         {"score"},
         [](LevelRecord& r) { r.title = "Loft"; }},
        {"fraction for an int",
         R"({"score":1.5,"unlocked":true})",
         {"score"},
         [](LevelRecord& r) { r.unlocked = true; }},
        {"int out of range",
         R"({"difficulty":300,"seed":-1,"score":7})",
         {"difficulty", "seed"},
         [](LevelRecord& r) { r.score = 7; }},
        {"number for a bool", R"({"unlocked":1})", {"unlocked"}, none},
        {"null for a text", R"({"title":null})", {"title"}, none},
        {"float beyond float range", R"({"volume":1e300})", {"volume"}, none},
        {"list with a wrong item",
         R"({"foundCats":["a",3,"b"],"score":4})",
         {"foundCats[1]"},
         [](LevelRecord& r) { r.score = 4; }},
        {"object for a list", R"({"foundCats":{"a":1}})", {"foundCats"}, none},
        {"wrong member in a nested record",
         R"({"hints":{"currentHintCount":"many","targetCompletedLevelsToGetHint":8}})",
         {"hints.currentHintCount"},
         [](LevelRecord& r) { r.hints.targetCompletedLevelsToGetHint = 8; }},
        {"wrong member in a listed record",
         R"({"history":[{"currentHintCount":1},{"currentHintCount":false}]})",
         {"history[1].currentHintCount"},
         none},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelRecord record;
        // Both lists start with an entry, so a list that was cleared or half filled before its
        // wrong item was found would differ from the expected record.
        record.foundCats = {"kept"};
        record.history = {HintData{}};
        // Copied after the lists are filled, so the expected record has the same starting
        // contents.
        LevelRecord expected = record;
        c.expectedChange(expected);

        const ApplyResult result = FromJsonOverwrite(c.text, record);

        EXPECT_FALSE(result.ok);
        for (const auto& mention : c.errorMentions)
            EXPECT_NE(result.error.find(mention), std::string::npos) << result.error;
        EXPECT_EQ(ToJson(record), ToJson(expected));
    }
}

// Brackets nested far past any real file, with a member after them as a record or settings file
// would have: copying such a tree once overflowed the stack. The text is refused as unreadable
// before a tree is built, however deep, while the deepest nesting allowed still reads.
TEST(JsonObjectTest, NestingDeeperThanTheLimitIsUnreadableInput) {
    // The record's own brace adds one level, so nested(kMaxDepth) is just one past the limit.
    const auto nested = [](std::size_t depth) {
        return R"({"foundCats":)" + std::string(depth, '[') + std::string(depth, ']') + R"(,"score":1})";
    };
    for (const std::size_t depth : {JsonText::kMaxDepth, std::size_t{90000}}) {
        SCOPED_TRACE(depth);
        LevelRecord record;
        const ApplyResult result = FromJsonOverwrite(nested(depth), record);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find("nested deeper than 64"), std::string::npos) << result.error;
        // The score after the brackets is valid on its own, but it must not be applied either.
        EXPECT_EQ(ToJson(record), ToJson(LevelRecord{})) << "nothing applied";
    }
    // One level for the record, the rest for the list: exactly the limit.
    const std::string deepest = R"({"foundCats":)" + std::string(JsonText::kMaxDepth - 1, '[') +
                                std::string(JsonText::kMaxDepth - 1, ']') + "}";
    // Parsed directly, because lists within lists do not fit foundCats and applying the text would
    // fail for that reason instead. One brace and 63 brackets make the 64 levels allowed.
    JsonText::Error error;
    EXPECT_TRUE(JsonText::Parse(deepest, error).has_value()) << error.message;
    // Brackets inside texts and escaped quotes are not nesting.
    const std::string quoted = R"({"title":"\")" + std::string(200, '[') + R"(\""})";
    LevelRecord titled;
    EXPECT_TRUE(FromJsonOverwrite(quoted, titled).ok);
    // Each escaped quote reads back as one character, so the title holds 1 + 200 + 1 = 202. Its
    // 200 brackets would be well past the limit if they counted as nesting.
    EXPECT_EQ(titled.title.size(), 202u);
}

}  // namespace
}  // namespace engine::json

// The observable value and the two containers that survive the record serializer.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/json/JsonObject.h"
#include "extensions/Containers/ObservableVariable.h"
#include "extensions/Containers/SerializableDictionary.h"
#include "extensions/Containers/SerializableHashSet.h"
#include "tests/engine/core/EngineFixture.h"

namespace extensions {
namespace {

// Checks a value that announces its changes and two containers that travel through JSON. Each
// container keeps a plain list beside its live contents: saving fills the list from the contents,
// and loading rebuilds the contents from the list. Between a load and the next save the two can
// therefore differ, as the test with repeated set entries shows. Record holds one of each, and the
// serializer tests pass it through ToJson and FromJsonOverwrite.
TEST(ObservableVariable, EverySetIsAnnouncedWithOldAndNewEvenWhenEqual) {
    ObservableVariable<int> variable;
    std::vector<std::pair<int, int>> seen;
    auto sub = variable.OnValueChanged.Subscribe([&](int old, int now) { seen.emplace_back(old, now); });
    variable.SetValue(5);
    variable.SetValue(5);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 5}, {5, 5}}));

    const int plain = variable;
    EXPECT_EQ(plain, 5);
    EXPECT_TRUE(variable == 5);
    EXPECT_TRUE(variable != 6);
    EXPECT_TRUE(variable == ObservableVariable<int>(5));
    EXPECT_EQ(std::hash<ObservableVariable<int>>{}(variable), std::hash<int>{}(5));
}

// The macro names counts before seen and the saved text has them in that order, so swapping them
// would change the expected strings below.
struct Record {
    SerializableDictionary<std::string, int> counts;
    SerializableHashSet<int> seen;
    CATNOOK_FIELDS(Record, counts, seen)
};

TEST(SerializableDictionary, SavesInAddOrderAndLoadsBack) {
    Record saved;
    saved.counts.Add("b", 2);
    saved.counts.Add("a", 1);
    saved.seen.Add(3);
    saved.seen.Add(1);
    const std::string text = engine::json::ToJson(saved);
    EXPECT_EQ(
        text,
        R"({"counts":{"keyValues":[{"Key":"b","Value":2},{"Key":"a","Value":1}]},"seen":{"values":[3,1]}})");

    Record loaded;
    ASSERT_TRUE(engine::json::FromJsonOverwrite(text, loaded).ok);
    EXPECT_EQ(loaded.counts.at("b"), 2);
    EXPECT_EQ(loaded.counts.at("a"), 1);
    EXPECT_EQ(loaded.counts.begin()->first, "b");
    ASSERT_EQ(loaded.counts.keyValues.size(), 2u);  // the list stays until the next save
    EXPECT_TRUE(loaded.seen.Contains(3) && loaded.seen.Contains(1));
}

TEST(SerializableDictionary, EmptyContainersSaveAsEmptyListsAndLoadEmpty) {
    Record record;
    const std::string text = engine::json::ToJson(record);
    EXPECT_EQ(text, R"({"counts":{"keyValues":[]},"seen":{"values":[]}})");
    // These entries go in after the text was taken, so the load has something to drop: it replaces
    // the contents instead of merging into them.
    record.counts.Add("x", 1);
    record.seen.Add(1);
    ASSERT_TRUE(engine::json::FromJsonOverwrite(text, record).ok);
    EXPECT_EQ(record.counts.Count(), 0u);
    EXPECT_EQ(record.seen.Count(), 0u);
}

TEST(SerializableDictionary, ARepeatedStoredKeyKeepsTheLastValueAndTheRecordsAfterIt) {
    engine::testing::LogCapture log;
    Record record;
    ASSERT_TRUE(
        engine::json::FromJsonOverwrite(
            R"({"counts":{"keyValues":[{"Key":"a","Value":1},{"Key":"a","Value":7},{"Key":"c","Value":3}]}})",
            record)
            .ok);
    // Three stored records give two entries: the second "a" wins with 7, and "c" is still read
    // after it. The load reports success and the repeat only logs a warning.
    EXPECT_EQ(record.counts.Count(), 2u);
    EXPECT_EQ(record.counts.at("a"), 7);
    EXPECT_EQ(record.counts.at("c"), 3);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "repeats a key"));
}

TEST(SerializableDictionary, StrictAddRefusesAKeyAndRemoveKeepsTheOrder) {
    SerializableDictionary<int, std::string> d;
    d.Add(1, "one");
    d.Add(2, "two");
    d.Add(3, "three");
    EXPECT_THROW(d.Add(2, "again"), std::invalid_argument);
    EXPECT_TRUE(d.Remove(1));
    EXPECT_FALSE(d.Remove(1));
    d[4] = "four";
    std::vector<int> keys;
    for (const auto& [k, v] : d) keys.push_back(k);
    // Removing 1 leaves 2 and 3 in order and the new 4 goes last; filling the gap with the last
    // entry would have put 3 first.
    EXPECT_EQ(keys, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(d.at(3), "three");
    std::string value;
    EXPECT_TRUE(d.TryGetValue(4, value));
    EXPECT_EQ(value, "four");
    d.OnBeforeSerialize();
    ASSERT_EQ(d.keyValues.size(), 3u);
    EXPECT_EQ(d.keyValues[0].Key, 2);
}

TEST(SerializableHashSet, RepeatsInTheStoredListLoadOnceWhileTheListKeepsThem) {
    Record record;
    ASSERT_TRUE(engine::json::FromJsonOverwrite(R"({"seen":{"values":[1,2,2,3]}})", record).ok);
    EXPECT_EQ(record.seen.Count(), 3u);
    EXPECT_EQ(record.seen.values, (std::vector<int>{1, 2, 2, 3}));
    // Saving rebuilds the list from the set, so the second 2 disappears from the text. The loaded
    // text had no counts, which leaves that container empty.
    EXPECT_EQ(engine::json::ToJson(record), R"({"counts":{"keyValues":[]},"seen":{"values":[1,2,3]}})");
}

}  // namespace
}  // namespace extensions

// Save records: fresh install defaults, older records, round trips and unreadable texts.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/Systems/AnalyticsSystem/AnalyticsManager.h"
#include "game/Systems/CollectionSystem/CollectablesManager.h"
#include "game/Systems/HintSystem/HintGlobalData.h"
#include "game/Systems/ProggressionSystem/ProggressionManager.h"
#include "game/Systems/SaveLoadSystem/SLS.h"
#include "game/Systems/SettingsSystem/SettingsManager.h"
#include "support/GameHarness.h"
#include "tests/game/level/LevelFixture.h"

namespace catnook {
namespace {

using testing::GameHarness;

// The hint stock's first-run rule is the one owner that writes at start-up.
TEST(SaveRecords, FreshInstallKeepsDefaultsAndWritesOnlyTheFirstHints) {
    // Starting with no stored rows means each value checked below comes from a default, not from a
    // record.
    GameHarness game({.startSdk = false, .prefs = {}});
    game.Step(3);
    EXPECT_EQ(game.Project<ProggressionManager>()->saveData.currentSumLevelIndex, 0);
    EXPECT_EQ(game.Project<AnalyticsManager>()->StartedLevel(), -1);
    EXPECT_TRUE(game.Project<SettingsManager>()->saveData.hapticValue);
    EXPECT_TRUE(game.Project<CollectablesManager>()->OwnedCollectables().empty());
    // Entries() lists the whole store, so the size check also catches any other owner that writes
    // during these steps. It is an ASSERT because entries[0] is read right after it.
    auto entries = game.prefs().Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].key, "HintSaves");
}

TEST(SaveRecords, RecordFromAnOlderBuildKeepsDefaultsForMissingFields) {
    // The stored text holds only the hint count. The start of 0 and the target of 5 expected below
    // are not in it, so a loader that cleared or rejected the record for its missing fields would
    // fail here.
    GameHarness game({.startSdk = false, .prefs = {{"HintSaves", R"({"currentHintCount":5})"}}});
    game.Step();
    auto& record = game.Project<HintGlobalData>()->saveData;
    EXPECT_EQ(record.currentHintCount, 5);
    EXPECT_EQ(record.startCompletedLevelsToGetHint, 0);
    EXPECT_EQ(record.targetCompletedLevelsToGetHint, 5);
}

TEST(SaveRecords, StoredTextsReadLikeTheOwnersWriteThem) {
    GameHarness game({.startSdk = false, .prefs = {}});
    game.Step();
    auto* sls = game.Project<SLS>();
    // The fields are set by position: count 5, start 0, target 3, pending reward 2. Reordering the
    // struct's members would silently change what this line stores.
    HintGlobalData::SaveData hints{5, 0, 3, 2};
    sls->Save("HintSaves", hints);
    // The comparison is with the exact text, so renamed fields, another field order or added
    // spaces all show up here. Records already on devices depend on those names.
    EXPECT_EQ(sls->Load("HintSaves"),
              R"({"currentHintCount":5,"startCompletedLevelsToGetHint":0,"targetCompletedLevelsToGetHint":3,)"
              R"("pendingHintReward":2})");

    // The ids are deliberately not in alphabetical order, so the vector comparison below also
    // fails if saving or loading sorts them.
    CollectablesManager::SaveData owned{{"fox", "owl", "cat"}};
    sls->Save("CollectableSaves", owned);
    CollectablesManager::SaveData back;
    EXPECT_TRUE(sls->LoadOver("CollectableSaves", back));
    EXPECT_EQ(back.ownedCollectables, owned.ownedCollectables);
    EXPECT_EQ(sls->Load("NoSuchKey"), "");
}

// An unreadable record must not lock the player out or be overwritten behind their back.
TEST(SaveRecords, UnreadableRecordKeepsDefaultsLogsTheKeyAndStaysStored) {
    // The expected index shows how far the damage reaches. Text that does not parse, or is not an
    // object, leaves everything at its default. A single field of the wrong type loses only
    // itself: "two" leaves currentSettingIndex at 0, while the 7 beside it is still taken.
    struct Case {
        const char* text;
        int expectedLevelIndex;
    } cases[] = {
        {"{not json", 0},
        {R"({"currentSettingIndex":"two","currentLevelIndex":0,"currentSumLevelIndex":7})", 7},
        {"[1,2,3]", 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The listener is subscribed before the game is built, so errors logged during
        // construction as well as in the first step are caught. The string is declared before the
        // listener that writes to it, and so outlives it.
        std::string errors;
        auto sink = engine::Log::Listeners().Subscribe([&](engine::LogLevel level, std::string_view m) {
            if (level == engine::LogLevel::Error) errors += std::string(m) + "\n";
        });
        GameHarness game({.startSdk = false, .prefs = {{"ProggressionSaves", c.text}}});
        game.Step();
        auto& record = game.Project<ProggressionManager>()->saveData;
        EXPECT_EQ(record.currentSettingIndex, 0);
        EXPECT_EQ(record.currentSumLevelIndex, c.expectedLevelIndex);
        EXPECT_NE(errors.find("ProggressionSaves"), std::string::npos) << errors;
        // Start-up must not have saved the defaults over the damaged text.
        EXPECT_EQ(game.prefs().GetString("ProggressionSaves"), c.text);
    }
}

// A record that is there but is not read as stored never falls back quietly: one error line
// names the key and what was wrong, the record keeps its defaults and the stored value stays.
TEST(SaveRecords, EveryRecordNotReadAsStoredIsLoggedOnceWithWhatWasWrong) {
    struct Case {
        const char* name;
        // Writes straight to the store instead of through SLS, so a case can plant rows that
        // saving a record would not produce, such as a number under a record's key.
        std::function<void(engine::Prefs&)> store;
        const char* why;  // in the line; null: read, no line
    } cases[] = {
        {"a sound record", [](auto& p) { p.SetString("ProggressionSaves", R"({"currentSumLevelIndex":4})"); },
         nullptr},
        {"no known member", [](auto& p) { p.SetString("ProggressionSaves", R"({"a":{"b":1}})"); },
         "names none of the record's fields"},
        {"a byte-order mark and an empty object",
         [](auto& p) { p.SetString("ProggressionSaves", "\xEF\xBB\xBF{}"); },
         "names none of the record's fields"},
        {"an empty text", [](auto& p) { p.SetString("ProggressionSaves", ""); }, "it is empty"},
        {"an int row", [](auto& p) { p.SetInt("ProggressionSaves", 4); }, "stored as a number"},
        {"a float row", [](auto& p) { p.SetFloat("ProggressionSaves", 4.5f); }, "stored as a number"},
        {"nested past the limit",
         [](auto& p) {
             // The valid currentSumLevelIndex of 4 comes after 90000 nested brackets. The test
             // still expects 0, so the depth limit refuses the whole record instead of keeping the
             // fields it could read.
             p.SetString("ProggressionSaves", R"({"a":)" + std::string(90000, '[') + std::string(90000, ']') +
                                                  R"(,"currentSumLevelIndex":4})");
         },
         "nested deeper than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness game({.startSdk = false, .prefs = {}});
        // The game starts on an empty store, and the row is planted only afterwards. The listener
        // is added later still, so the single error line counted below comes from the explicit
        // LoadOver call and not from start-up.
        game.Step();
        c.store(game.prefs());
        // Taken after the row is planted, so the final comparison covers that row and whatever
        // start-up had already stored.
        const auto stored = game.prefs().Entries();
        std::vector<std::string> errors;
        auto sink = engine::Log::Listeners().Subscribe([&](engine::LogLevel level, std::string_view m) {
            if (level >= engine::LogLevel::Error) errors.emplace_back(m);
        });
        // A separate record rather than the manager's own, so its values can only be defaults or
        // what LoadOver put there.
        ProggressionManager::SaveData record;
        const bool read = game.Project<SLS>()->LoadOver(ProggressionManager::kSaveKey, record);
        EXPECT_EQ(read, c.why == nullptr);
        if (c.why) {
            ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
            EXPECT_NE(errors[0].find("\"ProggressionSaves\""), std::string::npos) << errors[0];
            EXPECT_NE(errors[0].find(c.why), std::string::npos) << errors[0];
            // The deeply nested case stores over 180000 characters, so a message that quoted the
            // whole text would break this bound.
            EXPECT_LT(errors[0].size(), 1000u);
            EXPECT_EQ(record.currentSumLevelIndex, 0);
        } else {
            EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
            EXPECT_EQ(record.currentSumLevelIndex, 4);
        }
        EXPECT_EQ(game.prefs().Entries(), stored) << "left as stored";
    }
}

// A number beyond a double's range is an error of its own to the parser. Read before the level's
// and the project's services, it once stopped the rest of them from starting.
TEST(SaveRecords, NumberBeyondADoubleIsAnUnreadableRecordInEveryOwner) {
    for (const char* key : {"HintSaves", "FindedSaves", "ProggressionSaves"}) {
        SCOPED_TRACE(key);
        // The largest double is about 1.8e308, so 1e400 cannot be held. The rest of the text is
        // well formed, which leaves that number as the only reason to refuse it, even though no
        // owner needs the member "t".
        const std::string text = R"({"completedPoints":[0,1],"currentHintCount":2,"t":1e400})";
        std::string errors;
        auto sink = engine::Log::Listeners().Subscribe([&](engine::LogLevel level, std::string_view m) {
            if (level == engine::LogLevel::Error) errors += std::string(m) + "\n";
        });
        auto options = fixtures::Level({{{0, 0}, 1}, {{5, 5}, 1}});
        options.prefs.push_back({key, text});
        GameHarness game(options);
        // Reaching the started level shows that the services after the failing read still came up.
        // The collected errors are printed if it does not.
        ASSERT_TRUE(game.RunUntilLevelStarted()) << errors;
        EXPECT_NE(errors.find(fmt::format("\"{}\" could not be read", key)), std::string::npos) << errors;
        EXPECT_NE(game.Project<ProggressionManager>()->CurrentSetting(), nullptr) << "campaign loaded";
        EXPECT_EQ(game.prefs().GetString(key), text) << "kept as it was";
    }
}

}  // namespace
}  // namespace catnook

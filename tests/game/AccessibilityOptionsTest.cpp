// The accessibility record: read leniently at start, applied at once, carried by a save transfer.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/json/JsonObject.h"
#include "engine/ui/Label.h"
#include "game/Systems/AccessibilitySystem/AccessibilityManager.h"
#include "game/Systems/SaveLoadSystem/SaveRegistry.h"
#include "kit/SimpleAnimation/CoreModule/Core/ReducedMotion.h"
#include "kit/Theme/Theme.h"
#include "support/GameHarness.h"

namespace catnook {
namespace {

using testing::GameHarness;
using Options = AccessibilityManager::SaveData;

// What is stored is read over the defaults; what cannot be read (or a step outside the three, or
// a text size not offered) keeps the defaults with an error line, and the stored text stays until the player
// changes it.
TEST(AccessibilityOptions, StoredRecordsReadLenientlyAndApplyAtStart) {
    struct Case {
        const char* name;
        const char* stored;  // null: none stored
        Options expected;
        const char* error;  // in the log; null: none
    } cases[] = {
        {"a first run", nullptr, {}, nullptr},
        {"a full record",
         R"({"brightness":-1,"contrast":1,"reducedMotion":true,"outlineTwoTone":true,)"
         R"("leftHanded":true,"lastCatsCue":false,"textSize":150})",
         {-1, 1, true, true, true, false, 150},
         nullptr},
        {"an older record", R"({"reducedMotion":true})", {0, 0, true, false, false, true}, nullptr},
        {"a step out of range", R"({"brightness":7,"contrast":-1})", {0, -1}, "brightness step 7"},
        {"a text size not offered",
         R"({"textSize":130,"leftHanded":true})",
         {.leftHanded = true},
         "text size 130%"},
        {"not JSON", "{brightness", {}, "\"AccessibilitySaves\""},
        {"a member of the wrong type", R"({"leftHanded":"yes"})", {}, "\"AccessibilitySaves\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string errors;
        auto sink = engine::Log::Listeners().Subscribe([&](engine::LogLevel level, std::string_view m) {
            if (level >= engine::LogLevel::Error && m.find("Accessibilit") != std::string_view::npos)
                errors += std::string(m) + "\n";
        });
        GameHarness::Options boot{.startSdk = false};
        if (c.stored) boot.prefs.push_back({AccessibilityManager::kSaveKey, c.stored});
        GameHarness game(boot);
        game.Step();
        const Options& read = AccessibilityManager::Options();
        EXPECT_EQ(engine::json::ToJson(read), engine::json::ToJson(c.expected));
        EXPECT_EQ(Features::SimpleAnimation::ReducedMotion::On(), c.expected.reducedMotion);
        EXPECT_FLOAT_EQ(engine::Label::TextScale(), static_cast<float>(c.expected.textSize) / 100);
        if (c.error)
            EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
        else
            EXPECT_EQ(errors, "");
        EXPECT_EQ(game.prefs().HasKey(AccessibilityManager::kSaveKey), c.stored != nullptr);
        if (c.stored) {
            EXPECT_EQ(game.prefs().GetString(AccessibilityManager::kSaveKey), c.stored);
        }
    }
}

// A change is written and in force at once; steps stop at their ends; a restart reads it back.
TEST(AccessibilityOptions, AChangeIsStoredAtOnceAndKeptAcrossARestart) {
    std::string stored;
    {
        GameHarness game({.startSdk = false});
        game.Step();
        auto& manager = *game.Project<AccessibilityManager>();
        manager.SetBrightness(5);
        manager.SetReducedMotion(true);
        EXPECT_EQ(AccessibilityManager::Options().brightness, 1);
        EXPECT_TRUE(Features::SimpleAnimation::ReducedMotion::On());
        EXPECT_FLOAT_EQ(AccessibilityManager::GlideTime(0.8f), 0.2f);
        EXPECT_FLOAT_EQ(AccessibilityManager::GlideTime(0.1f), 0.1f);
        manager.SetTextSize(125);
        manager.SetTextSize(140);  // not offered: refused
        EXPECT_EQ(AccessibilityManager::Options().textSize, 125);
        EXPECT_FLOAT_EQ(kit::Theme::Current().TextScale(), 1.25f);
        EXPECT_FLOAT_EQ(engine::Label::TextScale(), 1.25f);
        stored = game.prefs().GetString(AccessibilityManager::kSaveKey);
        EXPECT_NE(stored.find(R"("brightness":1)"), std::string::npos) << stored;
        EXPECT_NE(stored.find(R"("textSize":125)"), std::string::npos) << stored;
    }
    GameHarness game({.startSdk = false, .prefs = {{AccessibilityManager::kSaveKey, stored}}});
    game.Step();
    EXPECT_EQ(AccessibilityManager::Options().brightness, 1);
    EXPECT_TRUE(AccessibilityManager::Options().reducedMotion);
    EXPECT_FLOAT_EQ(engine::Label::TextScale(), 1.25f);
}

// The record travels with the player's save, following the furthest progression as the other
// settings do, and reads as its owner reads it.
TEST(AccessibilityOptions, TheRecordIsPartOfTheSave) {
    const SaveRecord* record = SaveRegistry::Find(AccessibilityManager::kSaveKey);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->merge, SaveMergeRule::WithFurthest);
    std::string error;
    EXPECT_TRUE(record->read(R"({"leftHanded":true})", error)) << error;
    EXPECT_FALSE(record->read("{leftHanded", error));
}

}  // namespace
}  // namespace catnook

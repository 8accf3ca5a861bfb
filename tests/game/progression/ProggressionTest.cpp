// The player's place in the campaign: first run, the step of each win through settings and past
// the last one, the order of the events against the stored record, and stored records that do
// not fit the campaign.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "game/Systems/ProggressionSystem/ProggressionManager.h"
#include "tests/game/progression/CampaignFixture.h"

namespace catnook {
namespace {

using testing::GameHarness;

std::string Stored() {
    return engine::PlayerPrefs::GetString(ProggressionManager::kSaveKey, "");
}

struct Place {
    int setting;  // index into allSetting of the current setting
    int level;    // index into that setting's levels of CurrentLevel
};

void ExpectPlace(ProggressionManager& p, const AllSettingData& campaign, Place place) {
    const auto& setting = campaign.allSetting[static_cast<std::size_t>(place.setting)];
    EXPECT_EQ(p.CurrentSetting(), setting);
    EXPECT_EQ(p.CurrentLevel(), setting->levels[static_cast<std::size_t>(place.level)]);
}

TEST(Proggression, FirstRunStartsAtTheFirstLevelOfTheFirstSetting) {
    auto content = fixtures::TwoByTwoCampaign();
    GameHarness game(fixtures::WithContent(content));
    game.Step();
    auto& p = *game.Project<ProggressionManager>();
    EXPECT_EQ(p.CurrentSumLevelIndex(), 0);
    EXPECT_EQ(p.CurrentLevelIndex(), 0);
    EXPECT_EQ(p.SettingLevelsCount(), 2);
    ExpectPlace(p, *content.campaign, {0, 0});
    EXPECT_EQ(p.PreviosSetting(), content.campaign->allSetting[0]);
    EXPECT_EQ(Stored(), "");
}

// Each row is one more win, from a fresh start through two passes of the campaign.
TEST(Proggression, EachWinStepsThroughTheSettingsAndWrapsAfterTheLast) {
    struct Step {
        const char* stored;
        Place next;
        int finishedSetting;  // -1: the win did not end a setting
        int previous;         // PreviosSetting after the win
    } steps[] = {
        {R"({"currentSettingIndex":0,"currentLevelIndex":1,"currentSumLevelIndex":1})", {0, 1}, -1, 0},
        {R"({"currentSettingIndex":1,"currentLevelIndex":0,"currentSumLevelIndex":2})", {1, 0}, 0, 0},
        {R"({"currentSettingIndex":1,"currentLevelIndex":1,"currentSumLevelIndex":3})", {1, 1}, -1, 0},
        {R"({"currentSettingIndex":2,"currentLevelIndex":0,"currentSumLevelIndex":4})", {0, 0}, 1, 1},
        {R"({"currentSettingIndex":2,"currentLevelIndex":1,"currentSumLevelIndex":5})", {0, 1}, -1, 1},
        {R"({"currentSettingIndex":3,"currentLevelIndex":0,"currentSumLevelIndex":6})", {1, 0}, 0, 0},
    };
    auto content = fixtures::TwoByTwoCampaign();
    const auto& settings = content.campaign->allSetting;
    GameHarness game(fixtures::WithContent(content));
    game.Step();
    auto& p = *game.Project<ProggressionManager>();
    std::vector<const SettingData*> finished;
    int levelEnds = 0;
    auto onSetting = p.OnSettingEnd.Subscribe([&](const SettingData& s) { finished.push_back(&s); });
    auto onLevel = p.OnLevelEnd.Subscribe([&] { ++levelEnds; });

    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const auto& step = steps[i];
        SCOPED_TRACE(i + 1);
        finished.clear();
        levelEnds = 0;
        p.AddProggress();
        EXPECT_EQ(Stored(), step.stored);
        ExpectPlace(p, *content.campaign, step.next);
        EXPECT_EQ(levelEnds, 1);
        if (step.finishedSetting < 0) {
            EXPECT_TRUE(finished.empty());
        } else {
            ASSERT_EQ(finished.size(), 1u);
            EXPECT_EQ(finished[0], settings[static_cast<std::size_t>(step.finishedSetting)].get());
        }
        EXPECT_EQ(p.PreviosSetting(), settings[static_cast<std::size_t>(step.previous)]);
    }
}

// The collection and hint schedule rely on this: a setting end is seen before the total grows,
// and neither event sees the new record stored yet.
TEST(Proggression, SettingEndComesBeforeLevelEndAndBothBeforeTheRecordIsStored) {
    GameHarness game(fixtures::WithContent(fixtures::Campaign({1, 1})));
    game.Step();
    auto& p = *game.Project<ProggressionManager>();
    std::vector<std::string> seen;
    auto onSetting = p.OnSettingEnd.Subscribe([&](const SettingData&) {
        seen.push_back("setting sum=" + std::to_string(p.CurrentSumLevelIndex()) + " stored=" + Stored());
    });
    auto onLevel = p.OnLevelEnd.Subscribe([&] {
        seen.push_back("level sum=" + std::to_string(p.CurrentSumLevelIndex()) + " stored=" + Stored());
    });
    p.AddProggress();
    EXPECT_EQ(seen, (std::vector<std::string>{"setting sum=0 stored=", "level sum=1 stored="}));
}

TEST(Proggression, EveryWinOfASingleLevelSettingEndsIt) {
    auto content = fixtures::Campaign({1});
    GameHarness game(fixtures::WithContent(content));
    game.Step();
    auto& p = *game.Project<ProggressionManager>();
    int settingEnds = 0;
    auto sub = p.OnSettingEnd.Subscribe([&](const SettingData&) { ++settingEnds; });
    for (int win = 1; win <= 3; ++win) {
        p.AddProggress();
        EXPECT_EQ(settingEnds, win);
        EXPECT_EQ(p.CurrentLevelIndex(), 0);
        EXPECT_EQ(p.CurrentLevel(), content.campaign->allSetting[0]->levels[0]);
    }
    EXPECT_EQ(p.saveData.currentSettingIndex, 3);
}

// Records stored by an earlier run, some no longer fitting the campaign (it shrank, or the text
// was damaged): the place is always a real level and the next win steps on from it.
TEST(Proggression, StoredRecordSelectsTheCurrentSettingAndLevel) {
    struct Case {
        const char* stored;
        Place place;
        int levelIndex;  // CurrentLevelIndex after start-up
        Place afterWin;
    } cases[] = {
        {R"({"currentSettingIndex":1,"currentLevelIndex":1,"currentSumLevelIndex":3})", {1, 1}, 1, {0, 0}},
        {R"({"currentSettingIndex":5,"currentLevelIndex":0,"currentSumLevelIndex":10})", {1, 0}, 0, {1, 1}},
        {R"({"currentSettingIndex":0,"currentLevelIndex":3,"currentSumLevelIndex":3})", {0, 1}, 1, {1, 0}},
        {R"({"currentSettingIndex":0,"currentLevelIndex":4,"currentSumLevelIndex":4})", {0, 0}, 0, {0, 1}},
        {R"({"currentSettingIndex":-1,"currentLevelIndex":-1,"currentSumLevelIndex":2})", {1, 1}, 1, {0, 0}},
        {R"({"currentSumLevelIndex":2})", {0, 0}, 0, {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        auto content = fixtures::TwoByTwoCampaign();
        GameHarness game(fixtures::WithContent(content, {{ProggressionManager::kSaveKey, c.stored}}));
        game.Step();
        auto& p = *game.Project<ProggressionManager>();
        ExpectPlace(p, *content.campaign, c.place);
        EXPECT_EQ(p.CurrentLevelIndex(), c.levelIndex);
        EXPECT_LT(p.CurrentLevelIndex(), p.SettingLevelsCount());
        EXPECT_EQ(Stored(), c.stored);  // nothing is written before a win
        p.AddProggress();
        ExpectPlace(p, *content.campaign, c.afterWin);
    }
}

}  // namespace
}  // namespace catnook

// The daily puzzle from the menu: when it opens, how a day's win is recorded (and why a later
// month's same day is a new day), which level a date gives, and the button at midnight.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Scenes/GameBoot.h"
#include "game/Systems/HintSystem/HintGlobalData.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/Systems/SceneManagementSystem/MainMenuLoadingContext.h"
#include "game/Systems/SceneManagementSystem/SceneLoaders/MenuSceneLoader.h"
#include "game/UI/MainMenuScene/DailyLevelUI.h"
#include "game/UI/MainMenuScene/HintRewardUI.h"
#include "game/UI/MainMenuScene/MenuSceneCanvas.h"
#include "tests/game/DurableStore.h"
#include "tests/game/daily/DailyFixture.h"

namespace catnook {
namespace {

using fixtures::LocalTime;
using testing::GameHarness;

// Checks the daily puzzle as the menu shows it, without playing the level. The fixture boots to
// the menu at a chosen local time with a chosen campaign total and daily record; a win is imitated
// by telling the loading context where the player came from and loading the menu again. What the
// tests read is the button's face, the stored record and the entry picked for the date. All of
// these depend on the wall clock, so a test changes the day by setting that clock.
constexpr const char* kWonOn14January = R"({"lastCompletedDay":14,"lastCompletedDate":"2027-01-14"})";
// As a build that stored only the day of the month left it.
constexpr const char* kWonOnA14th = R"({"lastCompletedDay":14})";

class DailyMenu : public ::testing::Test {
protected:
    void Boot(engine::WallClock::TimePoint at, int levels, const std::string& record = "",
              GameContent content = GameContent::BuiltIn()) {
        game_.reset();  // one game at a time
        game_ = std::make_unique<GameHarness>(fixtures::DailyPlayer(std::move(content), levels, record));
        engine::WallClock::Set(at);
        ASSERT_TRUE(game_->RunUntilScene(SceneNames::Menu, 5)) << game_->ActiveSceneName();
        game_->Step();
    }

    // Opens the menu again as the daily level leaves it after a win.
    void EnterAfterDailyWin() {
        // Has to be set before the load, because the new menu decides from it whether there is a
        // win to record.
        game_->Project<MainMenuLoadingContext>()->loadFrom = MenuLoadFromType::WinDailyLevel;
        // The old and the new scene are both the menu, so waiting for the scene's name would
        // succeed at once. The reference turns empty when the old loader is destroyed, and the
        // wait below needs that as well as a new loader.
        engine::Ref<MenuSceneLoader> old(game_->InScene<MenuSceneLoader>());
        auto* scenes = game_->Project<LocalSceneManager>();
        scenes->LoadScene(scenes->MenuScene(), engine::LoadSceneMode::Single);
        ASSERT_TRUE(game_->RunUntil([&] { return !old && game_->InScene<MenuSceneLoader>(); }, 3));
        game_->Step();
    }

    DailyLevelManager& Manager() { return *game_->InScene<DailyLevelManager>(); }
    DailyLevelUI& Button() { return *game_->InScene<MenuSceneCanvas>()->DailyLevelUI(); }
    // Joins the names of all the faces that are showing. Comparing with "open" therefore also
    // proves that the other two are hidden; two at once would read "closedopen", and none gives an
    // empty text.
    std::string Face() {
        auto& ui = Button();
        std::string faces;
        if (ui.closedButtonContent->activeSelf()) faces += "closed";
        if (ui.openButtonContent->activeSelf()) faces += "open";
        if (ui.completedButtonContent->activeSelf()) faces += "completed";
        return faces;
    }

    std::unique_ptr<GameHarness> game_;
};

TEST_F(DailyMenu, FaceFollowsTheCampaignTotalAndTheLastWin) {
    // The two records differ in what they can tell apart. With a full date, 14 January and 14
    // February are different days and the puzzle is open. With only the day number, 14 matches 14,
    // so it still reads as completed until the 15th.
    struct Case {
        const char* name;
        int levels;
        const char* record;
        engine::WallClock::TimePoint at;
        const char* face;
    } cases[] = {
        {"fresh install on the 1st", 0, "", LocalTime(2027, 3, 1), "closed"},
        {"9 levels", 9, "", LocalTime(2027, 3, 1), "closed"},
        {"10 levels, never won, on the 1st", 10, "", LocalTime(2027, 3, 1), "open"},
        {"won today", 10, kWonOn14January, LocalTime(2027, 1, 14, 18), "completed"},
        {"won yesterday", 10, kWonOn14January, LocalTime(2027, 1, 15, 9), "open"},
        {"won on the same day a month ago", 10, kWonOn14January, LocalTime(2027, 2, 14), "open"},
        {"older record, same day of the month", 10, kWonOnA14th, LocalTime(2027, 2, 14), "completed"},
        {"older record, the next day", 10, kWonOnA14th, LocalTime(2027, 2, 15), "open"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Boot(c.at, c.levels, c.record));
        EXPECT_EQ(Face(), c.face);
        // Made into a string first, since comparing two character pointers would compare addresses
        // and not text.
        if (std::string(c.face) == "closed") {
            EXPECT_EQ(Button().openAtText->text, "Lvl. 10");
        }
    }
}

TEST_F(DailyMenu, WinIsRecordedOnItsDateAndOffersTheLevelsHints) {
    // The 14th day of the year gives the 7th entry of 7, which grants 7 hints.
    ASSERT_NO_FATAL_FAILURE(Boot(LocalTime(2027, 1, 14, 20, 30), 10, "", fixtures::Rotation(7)));
    EXPECT_EQ(Face(), "open");
    ASSERT_NO_FATAL_FAILURE(EnterAfterDailyWin());

    const auto record = nlohmann::json::parse(game_->prefs().GetString(DailyLevelManager::saveKey));
    // Compares parsed values, so spacing and key order do not matter, but a missing or an extra
    // field does.
    EXPECT_EQ(record, nlohmann::json::parse(kWonOn14January));
    EXPECT_EQ(game_->Project<MainMenuLoadingContext>()->hintRewardCount, 7);
    auto* reward = game_->InScene<MenuSceneCanvas>()->HintRewardUI();
    game_->RunSeconds(0.5);
    EXPECT_TRUE(reward->content->activeInHierarchy());
    EXPECT_EQ(reward->headerText->text, MenuSceneLoader::kDailyHeader);
    EXPECT_EQ(Face(), "completed");
    // The campaign is where it was.
    EXPECT_EQ(game_->prefs().GetString(ProggressionManager::kSaveKey), fixtures::Completed(10));
}

TEST_F(DailyMenu, TheDayOfTheYearPicksTheEntry) {
    // Boots once; the loop then moves only the clock, which shows that the entry is worked out
    // from the current date on each call.
    ASSERT_NO_FATAL_FAILURE(Boot(LocalTime(2027, 1, 1), 10, "", fixtures::Rotation(7)));
    // With seven entries the place is (day of the year - 1) % 7, counted from 0. Day 8 gives 0
    // again, day 365 gives 364 % 7 = 0, and day 366 gives 365 % 7 = 1, which is Daily2.
    struct Case {
        engine::WallClock::TimePoint at;
        const char* level;
    } cases[] = {
        {LocalTime(2027, 1, 1), "Daily1"},   {LocalTime(2027, 1, 8), "Daily1"},
        {LocalTime(2027, 1, 7), "Daily7"},   {LocalTime(2027, 12, 31), "Daily1"},
        {LocalTime(2028, 12, 31), "Daily2"},  // a leap year's 366th day
    };
    for (const auto& c : cases) {
        engine::WallClock::Set(c.at);
        EXPECT_EQ(Manager().DailyData()->levelScene.sceneName, c.level);
    }
}

TEST_F(DailyMenu, AtMidnightTheTimerReadsZeroAndThePuzzleOpensAgain) {
    ASSERT_NO_FATAL_FAILURE(Boot(LocalTime(2027, 1, 14, 23, 59, 50), 10, kWonOn14January));
    ASSERT_EQ(Face(), "completed");
    // Less than ten seconds to midnight: the clock ran on while the game booted.
    EXPECT_NE(Button().conpletedInfoText->text.find("00:00:0"), std::string::npos)
        << Button().conpletedInfoText->text;

    // The harness runs the wall clock with the frames, as it runs for the player.
    bool readZero = false;
    while (Face() == "completed") {
        const auto now = engine::WallClock::Now();
        ASSERT_LT(now, LocalTime(2027, 1, 15, 0, 0, 1)) << "still completed after midnight";
        readZero |= Button().timerText->text == "00:00:00";
        game_->Step();
    }
    EXPECT_TRUE(readZero);
    EXPECT_GE(engine::WallClock::Now(), LocalTime(2027, 1, 15, 0, 0, 0));
    EXPECT_EQ(Face(), "open");
    // The countdown goes on to the next midnight.
    EXPECT_EQ(Button().timerText->text, "24:00:00");
    game_->RunSeconds(1.5);
    EXPECT_EQ(Button().timerText->text, "23:59:58");
}

// The win's record and the hints it earns reach the store together, the hints pending until
// claimed: a kill between the two writes can no longer lose them. A launch from the store as the
// kill left it offers them again, and the claim adds them once.
TEST_F(DailyMenu, TheWinAndItsHintsAreStoredTogetherAndSurviveUntilClaimed) {
    ASSERT_NO_FATAL_FAILURE(Boot(LocalTime(2027, 1, 14, 20, 30), 10, "", fixtures::Rotation(7)));
    const int stock = game_->Project<HintGlobalData>()->currentHintCount();
    testing::DurableStore store(game_->prefs());
    engine::PlayerPrefs::SetBackend(&store);
    EnterAfterDailyWin();
    engine::PlayerPrefs::SetBackend(&game_->prefs());
    for (const auto& state : store.states()) {
        const bool won = testing::DurableStore::In(state, DailyLevelManager::saveKey) == kWonOn14January;
        const auto hints = nlohmann::json::parse(testing::DurableStore::In(state, HintGlobalData::kSaveKey));
        EXPECT_EQ(hints.value("pendingHintReward", 0), won ? 7 : 0);
        EXPECT_EQ(hints.at("currentHintCount"), stock);
    }
    ASSERT_FALSE(store.states().empty());

    // Killed with the reward screen up: the next launch offers the reward again.
    auto options = fixtures::DailyPlayer(fixtures::Rotation(7), 10);
    options.prefs.clear();
    for (const auto& [key, text] : store.states().back()) options.prefs.emplace_back(key, text);
    game_.reset();
    game_ = std::make_unique<GameHarness>(std::move(options));
    engine::WallClock::Set(LocalTime(2027, 1, 14, 21));
    ASSERT_TRUE(game_->RunUntilScene(SceneNames::Menu, 5));
    game_->RunSeconds(0.5);
    auto* reward = game_->InScene<MenuSceneCanvas>()->HintRewardUI();
    ASSERT_TRUE(reward->content->activeInHierarchy());
    EXPECT_EQ(reward->rewardCount, 7);
    ASSERT_TRUE(reward->claimButton->Click());
    game_->RunSeconds(1);
    EXPECT_EQ(game_->Project<HintGlobalData>()->currentHintCount(), stock + 7);
    EXPECT_EQ(game_->Project<HintGlobalData>()->pendingHintReward(), 0);
    EXPECT_EQ(
        nlohmann::json::parse(game_->prefs().GetString(HintGlobalData::kSaveKey)).at("pendingHintReward"), 0);
}

}  // namespace
}  // namespace catnook

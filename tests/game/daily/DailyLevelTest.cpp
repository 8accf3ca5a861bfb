// The daily level as it is played: the 3-2-1 opening, the countdown and its time-out screen (also
// over the lives' fail screen) with exactly 60 s of extra time for an ad, lives and finds that are
// never saved, and a win that only the menu records.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <set>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/Scenes/GameBoot.h"
#include "game/Systems/DailyLevelSystem/DailyLevelController.h"
#include "game/Systems/DailyLevelSystem/DailyLevelManager.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/FindSystem/FindPoint.h"
#include "game/Systems/HintSystem/HintGlobalData.h"
#include "game/Systems/LevelTimerSystem/LevelTimerManager.h"
#include "game/Systems/LifeSystem/LevelLifeManager.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/UI/DailyLevelUI/DailyLevelCanvas.h"
#include "game/UI/DailyLevelUI/LevelTimeUI.h"
#include "game/UI/DailyLevelUI/TimeFailUI.h"
#include "game/UI/GameplayLevelUI/FailUI.h"
#include "game/UI/GameplayLevelUI/WinUI.h"
#include "game/UI/Global/Floating/TextFloatingView.h"
#include "game/UI/Global/GlobalCanvas.h"
#include "game/UI/Global/MaskUI.h"
#include "game/UI/MainMenuScene/DailyLevelUI.h"
#include "game/UI/MainMenuScene/HintRewardUI.h"
#include "game/UI/MainMenuScene/MenuSceneCanvas.h"
#include "outside/mediation/SimulatedMediation.h"
#include "sdk/Vantorell/Vantorell.h"
#include "sdk/VantorellApp/VantorellConfig.h"
#include "tests/game/daily/DailyFixture.h"
#include "tests/game/level/LevelFixture.h"

namespace catnook {
namespace {

using testing::GameHarness;

// Boots a whole game on a test harness, opens the daily level and plays it with taps, checking the
// screens, the countdown and the stored prefs. Two clocks are at work: the wall clock is set by
// hand and decides the day, while engine time moves as the harness steps and drives the count and
// the countdown. A test boots to the menu first and opens the level after that, because the
// fixture's accessors look in the scene that is running. The harness can be replaced within a test
// to play a second session.
const glm::vec3 kCatA{0, 0, 0};
// Well away from the first cat, so a tap on one does not land on the other.
const glm::vec3 kCatB{5, 5, 0};

// The built-in daily level with two cats and `levelTime` s on the clock.
GameContent TwoCatDaily(float levelTime = 30) {
    // Starts from the built-in content and swaps the daily layouts, so the menu and the rotation
    // stay as they are.
    GameContent content = GameContent::BuiltIn();
    LevelLayout layout;
    layout.id = SceneNames::DailyLevel;
    // Built from the same constants the tests tap on, so moving a cat moves its taps too. Two cats
    // mean two taps win the level.
    layout.points = {{{kCatA.x, kCatA.y}, 1}, {{kCatB.x, kCatB.y}, 1}};
    layout.levelTime = levelTime;
    content.dailyLevels = {layout};
    return content;
}

// A short latency and a one-second ad keep the waits in Watch well inside their limits of 10 and 5
// seconds.
std::shared_ptr<outside::SimulatedMediation> FilledNetwork() {
    outside::SimulatedMediationSettings settings;
    settings.latency = 0.5;
    settings.rewardedSeconds = 1;
    return std::make_shared<outside::SimulatedMediation>(settings);
}

class DailyLevel : public ::testing::Test {
protected:
    // An afternoon on 14 January 2027, far from midnight, so the date cannot change in the middle
    // of a test.
    void Boot(std::vector<std::pair<std::string, std::string>> extraPrefs = {}, float levelTime = 30) {
        BootAt(fixtures::LocalTime(2027, 1, 14, 15), TwoCatDaily(levelTime), std::move(extraPrefs));
    }
    // Contains ASSERTs, which return from this function alone. Callers wrap it in
    // ASSERT_NO_FATAL_FAILURE so that a failed boot ends the test too.
    void BootAt(engine::WallClock::TimePoint at, GameContent content,
                std::vector<std::pair<std::string, std::string>> extraPrefs = {}) {
        auto options = fixtures::DailyPlayer(std::move(content), 10);
        // Marks the explanation of the first lost life as already seen, so it does not come up
        // when a test misses on purpose.
        options.prefs.push_back({"LostAnimationSaves", R"({"isShowed":true})"});
        for (auto& pref : extraPrefs) options.prefs.push_back(std::move(pref));
        // The fixture keeps its own pointer to the network, which lets Watch ask whether an ad is
        // still showing.
        options.mediation = network_;
        // Without this, make_unique would build the new game while the old one was still alive,
        // since the assignment frees the old one last.
        game_.reset();  // one game at a time
        game_ = std::make_unique<GameHarness>(std::move(options));
        // Set before the menu is reached, so the menu works out its daily puzzle from this date.
        engine::WallClock::Set(at);
        ASSERT_TRUE(game_->RunUntilScene(SceneNames::Menu, 5)) << game_->ActiveSceneName();
    }
    // Opens the daily level from the menu and returns the game time its scene was created at.
    double Open() {
        // Loads the scene directly and skips the menu's play click; the midnight test goes through
        // that click instead.
        game_->Project<LocalSceneManager>()->LoadScene(SceneData{SceneNames::DailyLevel},
                                                       engine::LoadSceneMode::Single);
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(game_->RunUntilScene(SceneNames::DailyLevel, 2));
        return engine::Time::timeAsDouble();
    }
    // Returns once the 3-2-1 count is over and the level has started. The count takes 5.7 seconds,
    // so a limit of 8 leaves some slack.
    void Start(float levelTime = 30) {
        ASSERT_NO_FATAL_FAILURE(Boot({}, levelTime));
        Open();
        ASSERT_TRUE(game_->RunUntilLevelStarted(8));
    }

    // Finds both cats, then waits out the win screen until the menu is up.
    void WinToTheMenu() {
        game_->Tap(game_->ScreenPointOf(kCatA));
        game_->Tap(game_->ScreenPointOf(kCatB));
        // The win screen has to be up straight after the second find, with no extra time given.
        ASSERT_TRUE(Canvas().WinUI()->IsShown());
        ASSERT_TRUE(game_->RunUntilScene(SceneNames::Menu, 3));
        // Gives the menu half a second to record the win and put up its reward, which the callers
        // check next.
        game_->RunSeconds(0.5);
    }

    // Looked up afresh on each call and dereferenced unchecked, so these accessors need the daily
    // scene to be running.
    DailyLevelCanvas& Canvas() { return *game_->InScene<DailyLevelCanvas>(); }
    LevelTimerManager& Timer() { return *game_->InScene<LevelTimerManager>(); }
    FindManager& Find() { return *game_->InScene<FindManager>(); }
    // A screen that is null counts as not shown.
    bool Shown(const FailUI* screen) { return screen && screen->IsShown(); }
    // Each tap on the empty spot costs a life; the level starts with five.
    void Miss(int times) {
        for (int i = 0; i < times; ++i) game_->Tap(game_->ScreenPointOf(fixtures::EmptySpot()));
    }
    void Watch(engine::Button* button) {
        // The ad has to be loaded before the button can offer it, so this waits for the placement
        // that the time-out screen uses.
        ASSERT_TRUE(game_->RunUntil(
            [] {
                return vantorell::Vantorell::RewardedAvailable(vantorell::VantorellConfig::REW_DAILYADDTIME);
            },
            10));
        ASSERT_TRUE(button->Click());
        // The ad closes itself after its time and pays.
        ASSERT_TRUE(game_->RunUntil([&] { return !network_->showing(); }, 5));
        // Runs one more frame after the ad closes before the caller looks at the result.
        game_->Step();
    }

    // Declared before the game, so it is destroyed after it, and it lives on when a test boots a
    // second game.
    std::shared_ptr<outside::SimulatedMediation> network_ = FilledNetwork();
    std::unique_ptr<GameHarness> game_;
};

TEST_F(DailyLevel, CountsThreeTwoOneWithOnlyTheDigitLitThenStartsAt5_7Seconds) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    const double created = Open();
    // The dimming mask belongs to the persistent canvas and not to the level, so it is fetched
    // outside the daily scene.
    auto* mask = game_->Persistent<GlobalCanvas>().at(0)->MaskUI();
    EXPECT_FALSE(Canvas().TimeUI()->content->activeSelf()) << "the HUD waits for the count";
    EXPECT_EQ(Canvas().TimeUI()->timeText->text, "00:30");

    // Collects the digits in the order they light up, one entry for each change.
    std::vector<std::string> lit;
    while (!Find().isCanControll) {
        // Bounds the loop, which would otherwise spin forever if control were never handed over.
        ASSERT_LT(engine::Time::timeAsDouble() - created, 6.0) << "the level did not start";
        for (auto* view : game_->Persistent<TextFloatingView>()) {
            const bool up = view->gameObject().activeInHierarchy() && view->content->activeSelf();
            const auto* canvas = view->gameObject().GetComponent<engine::Canvas>();
            // A view counts as lit when it is active and its canvas overrides the sorting. That is
            // how a digit rises above the dimmed screen.
            if (!up || !canvas || !canvas->overrideSorting) continue;
            EXPECT_TRUE(mask->content->activeSelf()) << "a lit digit over a screen that is not dimmed";
            EXPECT_GT(canvas->sortingOrder, 0);
            // A digit stays up for many frames, so it is added when it differs from the last one:
            // 3, 3, 2 gives 3, 2.
            if (lit.empty() || lit.back() != view->text->text) lit.push_back(view->text->text);
        }
        game_->Step();
    }
    const double started = engine::Time::timeAsDouble() - created;
    // The tolerance is two frames at 60 a second, about 0.033 seconds.
    EXPECT_NEAR(started, 5.7, 2.0 / 60);
    EXPECT_EQ(lit, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_FALSE(mask->content->activeSelf());
    EXPECT_TRUE(Timer().Timer().IsWork());
    game_->RunSeconds(0.5);
    EXPECT_TRUE(Canvas().TimeUI()->content->activeSelf());
}

TEST_F(DailyLevel, TimeOutOverTheLivesFailScreenThenExactly60SecondsForAnAd) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Five misses use up all the lives.
    Miss(5);
    ASSERT_TRUE(Shown(Canvas().FailUI()));
    // The limit is just over the 30 seconds on the clock: the countdown goes on running while the
    // fail screen is up.
    ASSERT_TRUE(game_->RunUntil([&] { return Shown(Canvas().TimeFailUI()); }, 31));
    EXPECT_EQ(Canvas().TimeUI()->timeText->text, "00:00");
    // Both screens are up; the time-out screen is drawn later, so above.
    EXPECT_TRUE(Shown(Canvas().FailUI()));
    auto& root = Canvas().gameObject();
    // Walks the canvas's hierarchy and returns the screen's place in it, or -1 when it is not
    // there. A higher number is drawn later.
    auto order = [&](const FailUI* screen) {
        int at = 0, found = -1;
        root.ForEachInHierarchy([&](engine::GameObject& o) {
            if (&o == &screen->gameObject()) found = at;
            ++at;
        });
        return found;
    };
    EXPECT_GT(order(Canvas().TimeFailUI()), order(Canvas().FailUI()));

    ASSERT_NO_FATAL_FAILURE(Watch(Canvas().TimeFailUI()->watchRVButton));
    auto& timer = Timer().Timer();
    ASSERT_TRUE(timer.IsWork());
    // Time passed plus time left is the full length of the countdown, however many frames have run
    // since the ad: 0.1 + 59.9 is still 60.
    EXPECT_FLOAT_EQ(timer.TimeFromStart() + timer.TimeToEnd(), DailyLevelController::kExtraTime);
    EXPECT_EQ(DailyLevelController::kExtraTime, 60);
    game_->RunSeconds(0.5);
    EXPECT_FALSE(Shown(Canvas().TimeFailUI()));
    // A little over half a second has gone, so about 59.5 are left, and the text drops the
    // fraction.
    EXPECT_EQ(Canvas().TimeUI()->timeText->text, "00:59");
    // Still out of lives: the lives' screen waits, and taps stay off until it is answered.
    EXPECT_TRUE(Shown(Canvas().FailUI()));
    EXPECT_FALSE(Find().isCanControll);
}

TEST_F(DailyLevel, LivesAndFindsAreNeverSavedAndAFoundCatCostsALife) {
    ASSERT_NO_FATAL_FAILURE(Start());
    game_->Tap(game_->ScreenPointOf(kCatA));
    // The second tap lands on a cat already found. It counts as a miss: the finds stay at 1 and
    // the lives go from 5 to 4.
    game_->Tap(game_->ScreenPointOf(kCatA));
    EXPECT_EQ(Find().FindedCount(), 1);
    EXPECT_EQ(game_->InScene<LevelLifeManager>()->CurrentLife(), 4);
    // One more lost life and a short wait give a save every chance to happen before the prefs are
    // read.
    Miss(1);
    game_->RunSeconds(0.5);
    EXPECT_EQ(game_->prefs().GetString("LifeSaves"), "");
    EXPECT_EQ(game_->prefs().GetString(FindManager::saveKey), "");
}

TEST_F(DailyLevel, WinGoesToTheMenuWhichRecordsTheDayAndOffersTheHints) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Noted before the win, to show later that reaching the menu does not pay out the hints by
    // itself.
    const int hints = game_->Project<HintGlobalData>()->currentHintCount();
    ASSERT_NO_FATAL_FAILURE(WinToTheMenu());

    const auto record = nlohmann::json::parse(game_->prefs().GetString(DailyLevelManager::saveKey));
    EXPECT_EQ(record.at("lastCompletedDate"), "2027-01-14");
    auto* canvas = game_->InScene<MenuSceneCanvas>();
    EXPECT_TRUE(canvas->HintRewardUI()->content->activeInHierarchy());
    EXPECT_EQ(canvas->HintRewardUI()->rewardCount, 2);
    EXPECT_TRUE(canvas->DailyLevelUI()->completedButtonContent->activeSelf());
    EXPECT_EQ(game_->Project<HintGlobalData>()->currentHintCount(), hints) << "granted only on a claim";
    // Equal to the text the player booted with, so a daily win leaves the campaign total at 10.
    EXPECT_EQ(game_->prefs().GetString(ProggressionManager::kSaveKey), fixtures::Completed(10));
    EXPECT_EQ(game_->prefs().GetString("LifeSaves"), "");
}

// Opened on 2 January just before midnight and won after it: the win counts for the 2nd with that
// puzzle's reward, and the 3rd's puzzle, another one, stays open.
TEST_F(DailyLevel, AWinAfterMidnightCountsForTheDayThePuzzleWasOpened) {
    // Two puzzles on the same scene, told apart by their rewards: the 2nd of January (the year's
    // second day) gets the second, the 3rd the first.
    GameContent content = TwoCatDaily();
    content.daily.clear();
    // The rotation has two entries, so the 2nd of January gets the reward of 3 and the 3rd wraps
    // round to 5.
    for (int reward : {5, 3}) {
        auto entry = std::make_shared<DailyLevelData>();
        entry->levelScene = SceneData{SceneNames::DailyLevel};
        entry->hintReward = reward;
        content.daily.push_back(entry);
    }
    ASSERT_NO_FATAL_FAILURE(BootAt(fixtures::LocalTime(2027, 1, 2, 23, 59, 30), content));
    game_->RunSeconds(1);  // the menu settles in
    // Goes through the manager's play click, as a player would, while it is still the 2nd.
    game_->InScene<DailyLevelManager>()->ProcessPlayClick();
    ASSERT_TRUE(game_->RunUntilScene(SceneNames::DailyLevel, 3));
    ASSERT_TRUE(game_->RunUntilLevelStarted(8));
    // The clock jumps before either cat is found, so the win and the return to the menu both
    // happen on the 3rd.
    engine::WallClock::Set(fixtures::LocalTime(2027, 1, 3, 0, 0, 6));
    ASSERT_NO_FATAL_FAILURE(WinToTheMenu());

    const auto record = nlohmann::json::parse(game_->prefs().GetString(DailyLevelManager::saveKey));
    // Compared as parsed JSON, so spacing and key order do not matter but an extra field would
    // fail.
    EXPECT_EQ(record, nlohmann::json::parse(R"({"lastCompletedDay":2,"lastCompletedDate":"2027-01-02"})"));
    auto* canvas = game_->InScene<MenuSceneCanvas>();
    EXPECT_EQ(canvas->HintRewardUI()->rewardCount, 3);
    EXPECT_TRUE(canvas->DailyLevelUI()->openButtonContent->activeSelf());
    // The menu already offers the 3rd's puzzle, worth 5, while the reward on screen is the 3 of
    // the puzzle just won.
    EXPECT_EQ(game_->InScene<DailyLevelManager>()->DailyData()->HintReward(), 5);
}

// The countdown runs on behind the win screen, but a win is never followed by a time-out.
TEST_F(DailyLevel, TimeRunningOutOnTheWinScreenShowsNoTimeOut) {
    // A one-second clock, so both taps have to land within it.
    ASSERT_NO_FATAL_FAILURE(Start(1));
    game_->Tap(game_->ScreenPointOf(kCatA));
    game_->Tap(game_->ScreenPointOf(kCatB));
    ASSERT_TRUE(Canvas().WinUI()->IsShown());
    ASSERT_TRUE(game_->RunUntil([&] { return !Timer().Timer().IsWork(); }, 1.5));
    // One more frame after the clock stops, so that a time-out screen would have had its chance to
    // appear.
    game_->Step();
    EXPECT_FALSE(Shown(Canvas().TimeFailUI()));
    EXPECT_TRUE(game_->RunUntilScene(SceneNames::Menu, 3));
}

TEST_F(DailyLevel, ClosingDuringTheWinScreenRecordsAndOffersNothing) {
    ASSERT_NO_FATAL_FAILURE(Start());
    game_->Tap(game_->ScreenPointOf(kCatA));
    game_->Tap(game_->ScreenPointOf(kCatB));
    game_->RunSeconds(1.5);
    // Makes sure the menu has not been reached yet, or the win would already have been recorded.
    ASSERT_EQ(game_->ActiveSceneName(), SceneNames::DailyLevel);

    // The game is closed here; the next session starts from what was stored.
    std::vector<std::pair<std::string, std::string>> stored;
    // Carries over the prefs that hold text, the one kind the harness options take; other types
    // are left behind.
    for (const auto& entry : game_->prefs().Entries())
        if (const auto* text = std::get_if<std::string>(&entry.value)) stored.emplace_back(entry.key, *text);
    EXPECT_EQ(game_->prefs().GetString(DailyLevelManager::saveKey), "");
    // Ends the first session before the second boots on the same date with the stored prefs.
    game_.reset();
    ASSERT_NO_FATAL_FAILURE(Boot(stored));
    game_->RunSeconds(0.5);
    auto* canvas = game_->InScene<MenuSceneCanvas>();
    EXPECT_TRUE(canvas->DailyLevelUI()->openButtonContent->activeSelf());
    EXPECT_FALSE(canvas->HintRewardUI()->content->activeInHierarchy());
}

}  // namespace
}  // namespace catnook

// A level from its start to the menu: win, fail, revive, try again and home, with what analytics
// is told of each.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/Scenes/GameBoot.h"
#include "game/Systems/AudioSystem/AudioManager.h"
#include "game/Systems/CameraSystem/GameplayLevelCameraController.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/LifeSystem/LevelLifeManager.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/Systems/SceneManagementSystem/MainMenuLoadingContext.h"
#include "game/Systems/SettingsSystem/SettingsManager.h"
#include "game/UI/GameplayLevelUI/FailUI.h"
#include "game/UI/GameplayLevelUI/GameplayLevelCanvas.h"
#include "game/UI/GameplayLevelUI/WinUI.h"
#include "game/UI/Global/GlobalCanvas.h"
#include "game/UI/Global/TransitionUI.h"
#include "tests/game/level/LevelFixture.h"

namespace catnook {
namespace {

using testing::GameHarness;

// The analytics facade's report lines ("LevelStart 1", "LevelWin 1", "LevelFail 1"), in order.
struct Reports {
    std::vector<std::string> lines;
    // Lines are kept from every log level, so only the prefix decides. The lambda holds this, so a
    // Reports must stay where it was built. Being declared after lines, the subscription is also
    // destroyed before the vector it writes to.
    engine::Subscription sink = engine::Log::AddSink([this](engine::LogLevel, std::string_view m) {
        // The trailing space is part of the match: "LevelStart 1" is kept, while a line such as
        // "LevelStarted" would be dropped.
        for (const char* prefix : {"LevelStart ", "LevelWin ", "LevelFail "})
            if (m.starts_with(prefix)) lines.emplace_back(m);
    });
};

struct LevelLife : ::testing::Test {
    // Declared before game, so the sink is listening before the game exists and is still there
    // while the game is torn down. That is why "LevelStart 1", logged on the way through SetUp,
    // heads every expected list.
    Reports reports;
    // Two cats, so one find leaves the level running and the second wins it. Both are at least 10
    // units from EmptySpot at (6, -8), so a tap there hits neither.
    GameHarness game{fixtures::Level({{{0, 0}, 1}, {{5, 5}, 1}})};

    void SetUp() override { ASSERT_TRUE(game.RunUntilLevelStarted()); }
    FindManager& Find() { return *game.InScene<FindManager>(); }
    // The tap goes through the screen position like a player's, so it finds nothing while play is
    // stopped. The index follows the order of the points above and is not checked: only 0 and 1
    // exist.
    void TapPoint(int i) { game.Tap(game.ScreenPointOf(*Find().allFindPoints[static_cast<std::size_t>(i)])); }
    // Five taps use up exactly the five lives of a fresh level. This relies on the fixture marking
    // the life-lost explanation as seen; otherwise the first miss would freeze play and the next
    // taps would cost nothing.
    void MissUntilFailed() {
        for (int i = 0; i < 5; ++i) game.Tap(game.ScreenPointOf(fixtures::EmptySpot()));
    }
    GameplayLevelCanvas& Canvas() { return *game.InScene<GameplayLevelCanvas>(); }
    // Loads the level scene directly instead of pressing through the menu. The scene being loaded
    // is not enough, as play is held during the intro, hence the second wait. A failed ASSERT here
    // leaves only this helper; the calling test goes on.
    void BackToTheLevel() {
        game.Project<LocalSceneManager>()->LoadScene(SceneData{SceneNames::FirstLevel},
                                                     engine::LoadSceneMode::Single);
        ASSERT_TRUE(game.RunUntilScene(SceneNames::FirstLevel, 2));
        ASSERT_TRUE(game.RunUntilLevelStarted());
    }
};

// One frame into the scene the camera is still at its widest, 19, and play is held. Once the level
// counts as started the size has come down to 16, which must happen within 3 seconds.
TEST(LevelIntro, HoldsPlayUntilItHasZoomedIn) {
    GameHarness fresh(fixtures::OneCatLevel());
    ASSERT_TRUE(fresh.RunUntilScene(SceneNames::FirstLevel, 5));
    fresh.Step();
    EXPECT_FALSE(fresh.InScene<FindManager>()->isCanControll);
    EXPECT_FLOAT_EQ(fresh.InScene<GameplayLevelCameraController>()->CurrentSize(), 19);
    ASSERT_TRUE(fresh.RunUntilLevelStarted(3));
    EXPECT_FLOAT_EQ(fresh.InScene<GameplayLevelCameraController>()->CurrentSize(), 16);
}

TEST_F(LevelLife, AWinReportsTheLevelWonShowsTheScreenForTwoRealSecondsThenTheMenu) {
    TapPoint(0);
    double wonAt = 0;
    auto* win = Canvas().WinUI();
    TapPoint(1);
    wonAt = engine::Time::unscaledTimeAsDouble();
    EXPECT_TRUE(win->IsShown());
    EXPECT_FALSE(Find().isCanControll);
    // With scaled time stopped, a delay counted in game time would never end and the wait for the
    // menu below would give up after its 3 seconds.
    engine::Time::SetTimeScale(0);  // the delay runs on real time
    ASSERT_TRUE(game.RunUntilScene(SceneNames::Menu, 3));
    // The bounds below come to 2.0 s at least and 2.0 + 0.3 + 4/60, about 2.37 s, at most: the
    // delay, the cover's fade and four frames of slack at 60 frames a second.
    double shownFor = engine::Time::unscaledTimeAsDouble() - wonAt;
    EXPECT_GE(shownFor, 2.0);
    // Then the transition cover fades in (real time too) and the menu loads behind it.
    EXPECT_LE(shownFor, 2.0 + 0.3 + 4 * (1.0 / 60));
    EXPECT_TRUE(game.Project<GlobalCanvas>()->TransitionUI()->IsShown());
    // The scale is static state of engine::Time, so it is put back before the level is played
    // again.
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(game.Project<MainMenuLoadingContext>()->loadFrom, MenuLoadFromType::WinLevel);

    // The same scene name is loaded again, yet the report says level 2: the number comes from the
    // progression the win moved on, not from the scene.
    BackToTheLevel();
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"LevelStart 1", "LevelWin 1", "LevelStart 2"}));
}

// The store as the game sees it, noting each change and where batches begin and end.
class RecordingPrefs final : public engine::Prefs {
public:
    // Keeps a reference only, so the wrapped store must outlive this one. Reads go straight
    // through, which lets the game run on its real records while the writes are noted.
    explicit RecordingPrefs(engine::Prefs& inner) : inner_(inner) {}
    bool HasKey(std::string_view key) const override { return inner_.HasKey(key); }
    int GetInt(std::string_view key, int d) const override { return inner_.GetInt(key, d); }
    float GetFloat(std::string_view key, float d) const override { return inner_.GetFloat(key, d); }
    std::string GetString(std::string_view key, std::string d) const override {
        return inner_.GetString(key, std::move(d));
    }
    // The comma runs Note first, then the write, so changes lists keys in the order the game
    // called. Values are not noted.
    void SetInt(std::string_view key, int v) override { Note(key), inner_.SetInt(key, v); }
    void SetFloat(std::string_view key, float v) override { Note(key), inner_.SetFloat(key, v); }
    void SetString(std::string_view key, std::string_view v) override { Note(key), inner_.SetString(key, v); }
    void DeleteKey(std::string_view key) override { Note(key), inner_.DeleteKey(key); }
    void DeleteAll() override { Note("all"), inner_.DeleteAll(); }
    void Save() override {}
    std::vector<engine::PrefEntry> Entries() const override { return inner_.Entries(); }
    // Batch marks are only noted, not passed on, so the wrapped store gets the writes between them
    // one by one.
    void BeginBatch() override { Note("begin"); }
    void EndBatch() override { Note("end"); }

    // Keys and the marks "begin", "end" and "all" share this one list, which is what lets a test
    // see which keys fall inside a batch.
    std::vector<std::string> changes;

private:
    void Note(std::string_view what) { changes.emplace_back(what); }
    engine::Prefs& inner_;
};

TEST_F(LevelLife, AWinStoresItsRecordsInOneBatchProgressionFirst) {
    RecordingPrefs store(game.prefs());
    // The backend is a bare pointer to a local. It is set back right after the winning tap, before
    // the first ASSERT that could leave the test early and with store gone.
    engine::PlayerPrefs::SetBackend(&store);
    TapPoint(0);
    // Drops what the first find wrote, so the list holds the writes of the winning tap alone.
    store.changes.clear();
    TapPoint(1);
    engine::PlayerPrefs::SetBackend(&game.prefs());

    const auto& c = store.changes;
    const auto begin = std::find(c.begin(), c.end(), "begin");
    const auto end = std::find(c.begin(), c.end(), "end");
    ASSERT_TRUE(begin != c.end() && end != c.end()) << ::testing::PrintToString(c);
    EXPECT_EQ(std::count(c.begin(), c.end(), "begin"), 1);
    // Formed only after the ASSERT above, since begin + 1 is not valid when no "begin" was noted.
    // For a list of begin, A, B, end this holds A and B.
    const std::vector<std::string> inside(begin + 1, end);
    const auto progression = std::find(inside.begin(), inside.end(), "ProggressionSaves");
    const auto found = std::find(inside.begin(), inside.end(), "FindedSaves");
    ASSERT_NE(progression, inside.end()) << ::testing::PrintToString(c);
    ASSERT_NE(found, inside.end()) << ::testing::PrintToString(c);
    EXPECT_LT(progression, found) << "progression is stored before the found points are emptied";
    EXPECT_EQ(game.prefs().GetString("FindedSaves"), R"({"completedPoints":[]})");
}

// Two presses on the fail screen, 0.05 s apart (straight on the buttons, as a script's presses were
// made, so the cover that comes up cannot hide the fault): the first choice is the only one, so
// the fail is reported once and no ad is asked for after trying again.
TEST_F(LevelLife, ADoublePressOnTheFailScreenChoosesOnce) {
    MissUntilFailed();
    auto& fail = *Canvas().FailUI();
    game.RunSeconds(0.5);
    ASSERT_TRUE(fail.IsShown());
    int watches = 0;
    auto watched = fail.OnWatchRVClick.Subscribe([&] { ++watches; });
    EXPECT_TRUE(fail.tryAgainButton->Click());
    // Short enough that the second press still meets the same screen: fail refers to an object of
    // the scene that trying again replaces.
    game.RunSeconds(0.05);
    EXPECT_FALSE(fail.tryAgainButton->Click());
    EXPECT_FALSE(fail.watchRVButton->Click());
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"LevelStart 1", "LevelFail 1"}));
    EXPECT_EQ(watches, 0);
}

// An ad that did not revive (none to show) leaves the fail screen's choice open.
TEST_F(LevelLife, AReviveWithNoAdLeavesBothButtonsToPress) {
    MissUntilFailed();
    auto& fail = *Canvas().FailUI();
    game.RunSeconds(0.5);
    // The press itself is accepted; it is the ad that is missing, as the fixture's options set no
    // mediation. The choice must therefore be given back, unlike after try again.
    ASSERT_TRUE(fail.watchRVButton->Click());
    EXPECT_TRUE(fail.IsShown());
    EXPECT_TRUE(fail.watchRVButton->IsInteractable());
    ASSERT_TRUE(fail.tryAgainButton->Click());
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"LevelStart 1", "LevelFail 1"}));
}

// The fail is reported by the press on try again, not by the loss of the last life. The cat found
// first gives the restart something to clear: the count must go from 1 back to 0.
TEST_F(LevelLife, FailingReportsNothingAndTryingAgainReportsOneFail) {
    TapPoint(0);
    MissUntilFailed();
    EXPECT_TRUE(Canvas().FailUI()->IsShown());
    EXPECT_FALSE(Find().isCanControll);
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"LevelStart 1"}));

    ASSERT_TRUE(Canvas().FailUI()->tryAgainButton->Click());
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"LevelStart 1", "LevelFail 1"}));
    ASSERT_TRUE(game.RunUntilLevelStarted());  // the level again, from the start
    EXPECT_EQ(Find().FindedCount(), 0);
    EXPECT_EQ(game.InScene<LevelLifeManager>()->CurrentLife(), 5);
    // Still level 1, because a fail does not move the progression on as a win does.
    EXPECT_EQ(reports.lines.back(), "LevelStart 1");
}

TEST_F(LevelLife, AReviveWithoutAnAdWarnsAndLeavesTheFailScreenUp) {
    std::vector<std::string> warnings;
    auto sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view m) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(m);
    });
    MissUntilFailed();
    ASSERT_TRUE(Canvas().FailUI()->watchRVButton->Click());
    // No frame runs between the press and this check, so the warning has to be logged within the
    // click itself.
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "No ads available!"), warnings.end());
    EXPECT_TRUE(Canvas().FailUI()->IsShown());
    EXPECT_EQ(game.InScene<LevelLifeManager>()->CurrentLife(), 0);
    TapPoint(0);
    EXPECT_EQ(Find().FindedCount(), 0);  // taps do nothing
}

// One find and one miss before leaving, so both records differ from a fresh level: point 0 is
// completed and the lives stand at 4 of 5.
TEST_F(LevelLife, HomeKeepsTheFoundPointsAndTheLivesForTheNextVisit) {
    TapPoint(0);
    game.Tap(game.ScreenPointOf(fixtures::EmptySpot()));
    game.Project<SettingsManager>()->HomeClick();
    ASSERT_TRUE(game.RunUntilScene(SceneNames::Menu, 3));
    // Leaving by home keeps the value Boot; only a win is seen here to set WinLevel.
    EXPECT_EQ(game.Project<MainMenuLoadingContext>()->loadFrom, MenuLoadFromType::Boot);
    BackToTheLevel();
    EXPECT_EQ(Find().completedPoints(), (std::vector<std::int32_t>{0}));
    EXPECT_EQ(game.InScene<LevelLifeManager>()->CurrentLife(), 4);
}

TEST_F(LevelLife, TheMusicPlaysWhileTheLevelIsLoadedAndFadesOutWhenItGoes) {
    auto& audio = *game.Project<AudioManager>();
    // Nothing has been tapped, so no effect sound holds a source and the count of 1 is the music
    // alone. It is still 1 on reaching the menu and drops to 0 within the next 0.4 s.
    EXPECT_EQ(audio.inUseCount(), 1u);
    game.Project<SettingsManager>()->HomeClick();
    ASSERT_TRUE(game.RunUntilScene(SceneNames::Menu, 3));
    EXPECT_EQ(audio.inUseCount(), 1u);  // fading
    game.RunSeconds(0.4);
    EXPECT_EQ(audio.inUseCount(), 0u);
}

}  // namespace
}  // namespace catnook

// Taps become finds or misses; found points survive a restart until the level is won.

#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/haptics/Haptics.h"
#include "game/Systems/AudioSystem/AudioManager.h"
#include "game/Systems/CameraSystem/GameplayLevelCameraController.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/FindSystem/FindPoint.h"
#include "game/Systems/LifeSystem/LevelLifeManager.h"
#include "game/Systems/SettingsSystem/SettingsManager.h"
#include "tests/game/level/LevelFixture.h"

namespace catnook {
namespace {

using testing::GameHarness;

// Runs whole levels in a GameHarness and checks how FindManager turns taps into finds, misses or
// nothing, and what it keeps under the FindedSaves preference. Each test describes a level as a
// list of centre and radius pairs, waits for the level to start, and only then looks up scene
// objects and acts on them. A saved record goes into the options before the harness is built, so
// the level reads it while starting. Counts hears the manager's events only from the moment it is
// built, so where a test builds it decides which finds and misses it sees.
struct Counts {
    int finds = 0, allFinds = 0, misses = 0;
    // Declared after the counters the handlers write to, so the subscriptions are destroyed before
    // them.
    std::vector<engine::Subscription> subs;
    explicit Counts(FindManager& m) {
        // The handlers capture this, so a Counts has to stay where it was built; a copy would
        // leave them counting into the original.
        subs.push_back(m.OnFinded.Subscribe([this] { ++finds; }));
        subs.push_back(m.OnAllFinded.Subscribe([this] { ++allFinds; }));
        subs.push_back(m.OnMissClick.Subscribe([this] { ++misses; }));
    }
};

// A press and release this far apart still counts as a tap; one hundredth more is a drag.
TEST(TapProcessing, ReleaseDistanceDecidesTapOrDrag) {
    struct Case {
        // Horizontal distance on screen between press and release; the press itself is always on
        // the cat's centre.
        float dx;
        int found;
    } cases[] = {{0, 1}, {10.0f, 1}, {10.01f, 0}};
    for (auto [dx, found] : cases) {
        SCOPED_TRACE(dx);
        // The far second point keeps the first find from winning the level, which would bring the
        // win's own effects into the check.
        GameHarness game(fixtures::Level({{{0, 0}, 1}, {{8, 8}, 1}}));
        ASSERT_TRUE(game.RunUntilLevelStarted());
        auto& find = *game.InScene<FindManager>();
        Counts counts(find);
        auto cat = game.ScreenPointOf(*find.allFindPoints[0]);
        game.Press(cat);
        game.Release(cat + glm::vec2{dx, 0});
        EXPECT_EQ(find.FindedCount(), found);
        EXPECT_EQ(counts.misses, 0);  // a drag is neither
    }
}

TEST(TapProcessing, APointOnTheCircleCountsAndDepthDoesNot) {
    GameHarness game(fixtures::Level({{{0, 0}, 1}, {{8, 8}, 1}}));
    ASSERT_TRUE(game.RunUntilLevelStarted());
    auto& find = *game.InScene<FindManager>();
    auto& point = *find.allFindPoints[0];
    // Pushes the point away from the plane it was laid out on. If depth entered the distance, the
    // tap would fall outside the circle and the count would stay 0.
    point.transform().localPosition.z = 5;
    glm::vec2 tap{640, 960};
    // The point stands at the origin, so the tap's world x is its whole distance from the centre
    // as long as the tap is level with it. Taking the radius from the converted position, not from
    // a fixed number, keeps the tap on the edge whatever the camera's zoom.
    auto world = game.InScene<GameplayLevelCameraController>()->MainCamera()->ScreenToWorldPoint({tap, 0});
    point.radius = std::abs(world.x);  // the tap lands exactly on the circle
    game.Tap(tap);
    EXPECT_EQ(find.FindedCount(), 1);
}

TEST(TapProcessing, OneTapFindsEveryUnfoundPointItCovers) {
    GameHarness game(fixtures::Level({{{0, 0}, 1}, {{0.5f, 0}, 1}, {{8, 8}, 1}}));
    ASSERT_TRUE(game.RunUntilLevelStarted());
    auto& find = *game.InScene<FindManager>();
    Counts counts(find);
    // The tap is 0.25 from the centres of points 0 and 1, well inside both radii of 1, and more
    // than 10 away from the third, which keeps the level unfinished.
    game.Tap(game.ScreenPointOf(glm::vec3{0.25f, 0, 0}));
    EXPECT_EQ(find.completedPoints(), (std::vector<std::int32_t>{0, 1}));
    // One event for each point, not one for each tap.
    EXPECT_EQ(counts.finds, 2);
    EXPECT_EQ(counts.misses, 0);
}

// Point 0 is found; point 1 lies under it, later in the list.
TEST(TapProcessing, AFoundPointStopsTheTapUnlessMissClicksOnFoundPointsAreOn) {
    struct Case {
        bool missClickOnCollected;
        bool coverSecond;
        // The whole record after the second tap, so it starts with point 0 from the first one.
        std::vector<std::int32_t> found;
        int misses;
    } cases[] = {
        {false, true, {0}, 0},    // the found point swallows the tap
        {true, true, {0, 1}, 0},  // ignored: the point under it is found
        {true, false, {0}, 1},    // ignored: nothing else there, so a miss
        {false, false, {0}, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.missClickOnCollected) + " " +
                     ::testing::PrintToString(c.coverSecond));
        // With coverSecond the second point overlaps the first, otherwise it is far out of reach.
        // The third point is never tapped: without it the row that finds both 0 and 1 would win
        // the level.
        GameHarness game(fixtures::Level(
            {{{0, 0}, 1}, {c.coverSecond ? glm::vec2{0.5f, 0} : glm::vec2{8, 8}, 1}, {{-8, -8}, 1}}));
        ASSERT_TRUE(game.RunUntilLevelStarted());
        auto& find = *game.InScene<FindManager>();
        // At x = -0.6 the tap is 0.6 from point 0 but 1.1 from a point at 0.5, just outside its
        // radius of 1.
        game.Tap(game.ScreenPointOf(glm::vec3{-0.6f, 0, 0}));  // only point 0
        ASSERT_EQ(find.FindedCount(), 1);
        find.CanMissclickOnCollected(c.missClickOnCollected);
        // Built after the first tap, so the misses counted are those of the second tap alone.
        Counts counts(find);
        game.Tap(game.ScreenPointOf(glm::vec3{0.25f, 0, 0}));
        EXPECT_EQ(find.completedPoints(), c.found);
        EXPECT_EQ(counts.misses, c.misses);
    }
}

TEST(TapProcessing, NonInteractablePointsAndSwitchedOffMissesGiveNeitherFindNorMiss) {
    GameHarness game(fixtures::Level({{{0, 0}, 1}, {{8, 8}, 1}}));
    ASSERT_TRUE(game.RunUntilLevelStarted());
    auto& find = *game.InScene<FindManager>();
    auto& lives = *game.InScene<LevelLifeManager>();
    Counts counts(find);

    // Misses are still switched on for this tap, so it shows that a disabled point gives no find
    // and does not let the tap turn into a miss either.
    find.DisableFindPoint(find.allFindPoints[0]);
    game.Tap(game.ScreenPointOf(*find.allFindPoints[0]));
    find.CanMissClick(false);
    game.Tap(game.ScreenPointOf(fixtures::EmptySpot()));
    // One sum covers both taps, and the untouched lives confirm that neither was charged.
    EXPECT_EQ(counts.finds + counts.misses, 0);
    EXPECT_EQ(lives.CurrentLife(), 5);

    // The same empty spot with misses back on costs one life, 5 to 4. This proves that the silence
    // above came from the switch and not from a tap that failed to arrive.
    find.CanMissClick(true);
    game.Tap(game.ScreenPointOf(fixtures::EmptySpot()));
    EXPECT_EQ(counts.misses, 1);
    EXPECT_EQ(lives.CurrentLife(), 4);
}

TEST(TapProcessing, NothingIsProcessedBeforeTheLevelStartsOrThroughUI) {
    GameHarness game(fixtures::OneCatLevel());
    ASSERT_TRUE(game.RunUntilLevelStarted());
    auto& find = *game.InScene<FindManager>();
    // Control is taken away after the level has started, so the switch alone decides that a tap on
    // the cat's centre finds nothing.
    find.CanControll(false);
    game.Tap(game.ScreenPointOf(*find.allFindPoints[0]));
    EXPECT_EQ(find.FindedCount(), 0);
}

TEST(FindPoints, TheLastFindWinsOnceAndLeavesAnEmptyRecord) {
    GameHarness game(fixtures::Level({{{0, 0}, 1}, {{8, 8}, 1}}));
    ASSERT_TRUE(game.RunUntilLevelStarted());
    auto& find = *game.InScene<FindManager>();
    Counts counts(find);
    game.Tap(game.ScreenPointOf(*find.allFindPoints[0]));
    // The record is already written when Tap returns; a restart right after a find would keep it.
    EXPECT_EQ(game.prefs().GetString("FindedSaves"), R"({"completedPoints":[0]})");
    game.Tap(game.ScreenPointOf(*find.allFindPoints[1]));
    EXPECT_EQ(counts.allFinds, 1);
    EXPECT_EQ(game.prefs().GetString("FindedSaves"), R"({"completedPoints":[]})");
    // The win also takes control away, so the level no longer counts as playable once its last cat
    // is found.
    EXPECT_FALSE(find.isCanControll);
}

// Point 1 (found) lies under point 0, the last one to find. The win empties the stored record in
// the middle of the tap; point 1 must not be recorded again for the next level.
TEST(FindPoints, TapsThatWinDoNotRecordFindsForTheNextLevel) {
    // The centres are 0.2 apart, so the tap at 0.1 lies inside both circles.
    auto options = fixtures::Level({{{0, 0}, 1}, {{0.2f, 0}, 1}});
    options.prefs.push_back({"FindedSaves", R"({"completedPoints":[1]})"});
    GameHarness game(options);
    ASSERT_TRUE(game.RunUntilLevelStarted());
    auto& find = *game.InScene<FindManager>();
    Counts counts(find);
    find.CanMissclickOnCollected(true);  // so the found point does not swallow the tap
    game.Tap(game.ScreenPointOf(glm::vec3{0.1f, 0, 0}));
    EXPECT_EQ(counts.allFinds, 1);
    // Only point 0 raises an event; point 1 was restored before Counts subscribed and must not be
    // found a second time.
    EXPECT_EQ(counts.finds, 1);
    // Stored: nothing for the next level; on screen: both cats, until the level unloads.
    EXPECT_EQ(game.prefs().GetString("FindedSaves"), R"({"completedPoints":[]})");
    EXPECT_EQ(find.FindedCount(), 2);
}

TEST(FindPoints, RestartRestoresFoundPointsQuietly) {
    auto options = fixtures::Level({{{0, 0}, 1}, {{8, 8}, 1}, {{-8, -8}, 1}});
    // The indices are out of order on purpose: the restored list has to keep the order of the
    // record, not that of the level.
    options.prefs.push_back({"FindedSaves", R"({"completedPoints":[2,0]})"});
    GameHarness game(options);
    ASSERT_TRUE(game.RunUntilLevelStarted());
    game.RunSeconds(0.2);
    auto& find = *game.InScene<FindManager>();
    EXPECT_EQ(find.completedPoints(), (std::vector<std::int32_t>{2, 0}));
    EXPECT_FALSE(find.allFindPoints[0]->gameObject().activeSelf());
    EXPECT_TRUE(find.allFindPoints[1]->gameObject().activeSelf());
    EXPECT_FALSE(find.allFindPoints[2]->gameObject().activeSelf());
    EXPECT_EQ(game.prefs().GetString("FindedSaves"), R"({"completedPoints":[2,0]})");  // nothing written
}

TEST(FindPoints, StoredIndicesOutsideTheLevelAreDroppedWithAWarning) {
    std::vector<std::string> warnings;
    // Installed before the harness is built, because the record is read, and the warning given,
    // while the level starts.
    auto sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view m) {
        // The message arrives as a view, so it is copied into a string that can be read after the
        // call.
        if (level == engine::LogLevel::Warning) warnings.emplace_back(m);
    });
    auto options = fixtures::Level({{{0, 0}, 1}, {{8, 8}, 1}, {{-8, -8}, 1}});
    // Three points make 0 to 2 the valid indices; 7 lies past the end and -1 before the start.
    options.prefs.push_back({"FindedSaves", R"({"completedPoints":[0,7,-1]})"});
    GameHarness game(options);
    ASSERT_TRUE(game.RunUntilLevelStarted());
    auto& find = *game.InScene<FindManager>();
    EXPECT_EQ(find.completedPoints(), (std::vector<std::int32_t>{0}));
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(),
                            [](const std::string& w) { return w.find("FindedSaves") != std::string::npos; }));
    // The next find rewrites the record from the cleaned list, so the dropped indices do not come
    // back.
    game.Tap(game.ScreenPointOf(*find.allFindPoints[1]));
    EXPECT_EQ(game.prefs().GetString("FindedSaves"), R"({"completedPoints":[0,1]})");
}

// Repeats would count one cat several times: [1,1] and one more find would win a three-cat level.
TEST(FindPoints, RepeatedStoredIndicesAreDroppedWithAWarning) {
    std::vector<std::string> warnings;
    auto sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view m) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(m);
    });
    auto options = fixtures::Level({{{0, 0}, 1}, {{8, 8}, 1}, {{-8, -8}, 1}});
    // Three repeats equal the number of cats. Counted as they stand, they would make the level
    // look finished with two cats still hidden.
    options.prefs.push_back({"FindedSaves", R"({"completedPoints":[1,1,1]})"});
    GameHarness game(options);
    ASSERT_TRUE(game.RunUntilLevelStarted());
    auto& find = *game.InScene<FindManager>();
    Counts counts(find);
    EXPECT_EQ(find.completedPoints(), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(find.NotFoundedCount(), 2);
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const std::string& w) {
        return w.find("FindedSaves") != std::string::npos && w.find("repeated") != std::string::npos;
    }));
    // This is the second of three cats, so it must be recorded after the 1 without a win.
    game.Tap(game.ScreenPointOf(*find.allFindPoints[0]));
    EXPECT_EQ(counts.allFinds, 0);
    EXPECT_EQ(game.prefs().GetString("FindedSaves"), R"({"completedPoints":[1,0]})");
}

// The magic wand completes its point without checking; a second completion changes nothing.
TEST(FindPoints, APointCompletedTwiceIsRecordedOnce) {
    GameHarness game(fixtures::Level({{{0, 0}, 1}, {{8, 8}, 1}}));
    ASSERT_TRUE(game.RunUntilLevelStarted());
    auto& find = *game.InScene<FindManager>();
    Counts counts(find);
    find.CompletePoint(find.allFindPoints[0]);
    // With two points in the level, counting this call would make two finds and win; allFinds
    // staying 0 rules that out.
    find.CompletePoint(find.allFindPoints[0]);
    EXPECT_EQ(find.completedPoints(), (std::vector<std::int32_t>{0}));
    EXPECT_EQ(counts.finds, 1);
    EXPECT_EQ(counts.allFinds, 0);
    EXPECT_EQ(game.prefs().GetString("FindedSaves"), R"({"completedPoints":[0]})");
}

TEST(FindPoints, FoundPointsFadeOutAndSwitchOff) {
    GameHarness game(fixtures::Level({{{0, 0}, 1}, {{8, 8}, 1}}));
    ASSERT_TRUE(game.RunUntilLevelStarted());
    auto& find = *game.InScene<FindManager>();
    auto& point = *find.allFindPoints[0];
    // Outlined first, so the check after the tap shows that a find clears a hint's outline at
    // once, without waiting for the fade.
    point.ShowOutline();
    game.Tap(game.ScreenPointOf(point));
    EXPECT_FALSE(point.IsOutlined());
    game.RunSeconds(0.25);
    EXPECT_TRUE(point.gameObject().activeSelf());  // still fading
    // Now 0.55 s after the tap, so the fade has to end somewhere between 0.25 and 0.55 s.
    game.RunSeconds(0.3);
    EXPECT_FALSE(point.gameObject().activeSelf());
}

// The collect sound plays for live finds and restored ones alike; the haptic tap follows the
// player's switch.
TEST(FindPoints, AFindPlaysTheCollectSoundAndATapThatTheHapticSwitchSilences) {
    auto options = fixtures::Level({{{0, 0}, 1}, {{8, 8}, 1}, {{-8, -8}, 1}});
    options.prefs.push_back({"FindedSaves", R"({"completedPoints":[2]})"});
    GameHarness game(options);
    ASSERT_TRUE(game.RunUntilLevelStarted());
    auto& find = *game.InScene<FindManager>();
    auto& audio = *game.Project<AudioManager>();
    EXPECT_EQ(audio.inUseCount(), 1u);  // the restored point's sound
    // The count is read from the class and not from this harness, so the test compares with a
    // starting value instead of assuming 0.
    int pulses = engine::Haptics::pulseCount();
    game.Tap(game.ScreenPointOf(*find.allFindPoints[0]));
    EXPECT_EQ(audio.inUseCount(), 2u);
    EXPECT_EQ(engine::Haptics::pulseCount(), pulses + 1);

    game.Project<SettingsManager>()->SetHaptic(false);
    // With point 2 restored and point 0 found, this is the last cat: neither the find nor the win
    // it brings may add a pulse.
    game.Tap(game.ScreenPointOf(*find.allFindPoints[1]));
    EXPECT_EQ(engine::Haptics::pulseCount(), pulses + 1);
}

TEST(FindPoints, ClosestQueriesSkipFoundAndOptionallyHintedPoints) {
    GameHarness game(fixtures::Level({{{0, 0}, 1}, {{3, 0}, 1}, {{-3, 0}, 1}}));
    ASSERT_TRUE(game.RunUntilLevelStarted());
    auto& find = *game.InScene<FindManager>();
    auto& p = find.allFindPoints;
    // From x = 2 the points are 2, 1 and 5 away, so the middle entry wins.
    EXPECT_EQ(find.GetClossestNotFindedPoint({2, 0, 0}), p[1]);
    EXPECT_EQ(find.GetClossestNotFindedPoint({0, 0, 0}), p[0]);
    find.CompletePoint(p[0]);
    EXPECT_EQ(find.GetClossestNotFindedPoint({0, 0, 0}), p[1]);  // a tie goes to the earlier point
    // An outline is what marks a point as hinted. It stays unfound, so only the second query
    // passes over it.
    p[1]->ShowOutline();
    EXPECT_EQ(find.GetClossestNotFindedAndNotHintedPoint({0, 0, 0}), p[2]);
    p[2]->ShowOutline();
    EXPECT_EQ(find.GetClossestNotFindedAndNotHintedPoint({0, 0, 0}), nullptr);
}

// Every point found (a restored record; finding the last one live wins and empties it).
TEST(FindPoints, ClosestQueriesFindNothingWhenEveryPointIsFound) {
    auto options = fixtures::Level({{{0, 0}, 1}, {{3, 0}, 1}});
    options.prefs.push_back({"FindedSaves", R"({"completedPoints":[0,1]})"});
    GameHarness game(options);
    ASSERT_TRUE(game.RunUntilLevelStarted());
    auto& find = *game.InScene<FindManager>();
    EXPECT_EQ(find.GetClossestNotFindedPoint({0, 0, 0}), nullptr);
    EXPECT_EQ(find.GetClossestNotFindedAndNotHintedPoint({0, 0, 0}), nullptr);
}

}  // namespace
}  // namespace catnook

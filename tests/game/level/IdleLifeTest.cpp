// Idle life on the game clock: unfound cats blink every 5 to 15 s and found ones stop, a cat
// behind a closed prop never does, perched birds fly off when tapped (no miss), smoke rises in
// turn; indoors a mouse scurries off when tapped (no miss), a pendulum swings through its frames
// over its window, a second hand ticks, flames flicker; and the same seed of the run's random
// source repeats all of it.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "extensions/Random.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/FindSystem/FindPoint.h"
#include "game/Systems/IdleSystem/IdleLife.h"
#include "tests/game/level/LevelFixture.h"

namespace catnook {
namespace {

using testing::GameHarness;

// Two cats in plain view and one behind a closed door; smoke, perched birds, a flag and washing.
GameHarness::Options Scene() {
    LevelLayout level;
    level.points = {{{-5, 6}, 1}, {{5, 6}, 1}, {{-5, -4}, 1.2f, "cat-sitting", "ginger", 2, 0}};
    level.interactive = {{"door", "meadow/door", {-5, -5.6f}, {3, 3.8f}, false}};
    level.idle = {
        {"smoke", {0, 10}, 1.2f}, {"birds", {4, -10}, 1}, {"flag", {-2, 12}, 1.3f}, {"laundry", {0, -14}, 2}};
    auto options = fixtures::Level(level.points);
    options.firstLevel = level;
    options.prefs.push_back({"LookBehindSaves", R"({"isShowed":true})"});
    return options;
}

struct IdleLifeTest : ::testing::Test {
    std::optional<GameHarness> game;
    void Start(std::uint32_t seed = 5) {
        game.emplace(Scene());
        // The harness seeds the run's random source as it starts; the level has not yet drawn.
        extensions::Random::Seed(seed);
        ASSERT_TRUE(game->RunUntilLevelStarted());
    }
    IdleLife& Idle() { return *game->InScene<IdleLife>(); }
    FindManager& Find() { return *game->InScene<FindManager>(); }
    // Game times at which each cat's blink began, over `seconds`.
    std::vector<std::vector<double>> Blinks(double seconds) {
        std::vector<std::vector<double>> starts(Idle().twitches().size());
        std::vector<bool> was(starts.size(), false);
        const int frames = static_cast<int>(seconds * 60);
        for (int f = 0; f < frames; ++f) {
            game->Step();
            for (std::size_t i = 0; i < starts.size(); ++i) {
                const bool now = Idle().twitches()[i].marker->activeSelf();
                if (now && !was[i]) starts[i].push_back(engine::Time::time());
                was[i] = now;
            }
        }
        return starts;
    }
};

TEST_F(IdleLifeTest, UnfoundCatsBlinkEveryFiveToFifteenSecondsAndFoundOrHiddenOnesDoNot) {
    Start();
    auto starts = Blinks(70);
    for (std::size_t cat : {0u, 1u}) {
        SCOPED_TRACE(cat);
        ASSERT_GE(starts[cat].size(), 4u);
        for (std::size_t i = 1; i < starts[cat].size(); ++i) {
            const double gap = starts[cat][i] - starts[cat][i - 1];
            EXPECT_GE(gap, 5.0 - 1e-3);
            EXPECT_LE(gap, 15.0 + 1.0 / 60 + 1e-3);
        }
    }
    EXPECT_TRUE(starts[2].empty()) << "behind its closed door";

    game->Tap(game->ScreenPointOf(*Find().allFindPoints[0]));
    ASSERT_EQ(Find().FindedCount(), 1);
    starts = Blinks(40);
    EXPECT_TRUE(starts[0].empty()) << "a found cat stops";
    EXPECT_FALSE(starts[1].empty());
}

TEST_F(IdleLifeTest, PerchedBirdsFlyOffWhenTappedWithoutAMissAndSmokeRisesInTurn) {
    Start();
    int misses = 0;
    auto missed = Find().OnMissClick.Subscribe([&] { ++misses; });
    const IdleLife::Element& birds = Idle().elements()[1];
    const IdleLife::Element& smoke = Idle().elements()[0];
    std::set<std::string> smokeFrames, flagFrames, laundryFrames;
    std::set<float> heights;
    for (int f = 0; f < 180; ++f) {
        game->Step();
        smokeFrames.insert(smoke.sprites[0]->art);
        flagFrames.insert(Idle().elements()[2].sprites[0]->art);
        laundryFrames.insert(Idle().elements()[3].sprites[0]->art);
        heights.insert(smoke.sprites[0]->gameObject().transform().localPosition.y);
    }
    EXPECT_EQ(smokeFrames.size(), 4u);
    // The wind waves the flag and the washing through their four frames.
    EXPECT_EQ(flagFrames.size(), 4u);
    EXPECT_EQ(laundryFrames.size(), 4u);
    EXPECT_GT(heights.size(), 100u);
    EXPECT_EQ(birds.sprites[0]->art.rfind("sprite:idle/bird-sit-", 0), 0u);

    game->Tap(game->ScreenPointOf(glm::vec3(4, -10, 0)));
    EXPECT_EQ(misses, 0);
    EXPECT_GE(birds.fledAt, 0);
    game->Step();
    EXPECT_EQ(birds.sprites[0]->art.rfind("sprite:idle/bird-fly-", 0), 0u);
    game->RunSeconds(Idle().birdFlightTime + 0.1);
    EXPECT_FALSE(birds.sprites[0]->gameObject().activeInHierarchy());
    // Gone birds take no tap: it is a miss again.
    game->Tap(game->ScreenPointOf(glm::vec3(4, -10, 0)));
    EXPECT_EQ(misses, 1);
}

TEST_F(IdleLifeTest, IndoorsAMouseScurriesOffWhenTappedAndThePendulumAndTheClockKeepTime) {
    LevelLayout level;
    level.points = {{{-5, 6}, 1}, {{5, 6}, 1}};
    const glm::vec4 tint{0.9f, 0.8f, 0.7f, 1};
    level.idle = {{"mouse", {2, -10}, 0.8f}, {"pendulum", {-6, -2}, 4, tint}, {"clock", {6, 0}, 1},
                  {"flame", {0, 2}, 0.5f},   {"steam", {3, 4}, 0.6f},         {"motes", {-2, 8}, 5}};
    auto options = fixtures::Level(level.points);
    options.firstLevel = level;
    game.emplace(options);
    extensions::Random::Seed(5);
    ASSERT_TRUE(game->RunUntilLevelStarted());
    const auto& elements = Idle().elements();
    const IdleLife::Element& mouse = elements[0];
    const IdleLife::Element& pendulum = elements[1];
    const IdleLife::Element& clock = elements[2];
    ASSERT_EQ(pendulum.sprites.size(), 2u);
    // The pendulum redraws its clock's window: both sprites take the clock's tint.
    for (const auto* sprite : pendulum.sprites) EXPECT_EQ(sprite->sharedMaterial->GetColor("_Color"), tint);
    std::set<std::string> windowFrames, swingFrames, flameFrames, moteFrames, hands;
    std::set<float> steamHeights;
    for (int f = 0; f < 180; ++f) {
        game->Step();
        windowFrames.insert(pendulum.sprites[0]->art);
        swingFrames.insert(pendulum.sprites[1]->art);
        flameFrames.insert(elements[3].sprites[0]->art);
        steamHeights.insert(elements[4].sprites[0]->gameObject().transform().localPosition.y);
        moteFrames.insert(elements[5].sprites[0]->art);
        const auto& hand = clock.sprites[0]->gameObject().transform().localRotation;
        hands.insert(clock.sprites[0]->art + fmt::format("@{:.3f}", glm::roll(hand)));
    }
    EXPECT_EQ(windowFrames, std::set<std::string>{"sprite:idle/pendulum-0"});
    // Three seconds are a swing and a half: every one of its sixteen frames.
    EXPECT_EQ(swingFrames.size(), 16u);
    EXPECT_EQ(swingFrames.count("sprite:idle/pendulum-0"), 0u);
    EXPECT_EQ(flameFrames.size(), 4u);
    EXPECT_GE(moteFrames.size(), 7u) << "0.45 s a frame, for three seconds";
    EXPECT_GT(steamHeights.size(), 100u);
    // A tick a second: three or four seconds' hands.
    EXPECT_GE(hands.size(), 3u);
    EXPECT_LE(hands.size(), 4u);
    EXPECT_EQ(mouse.sprites[0]->art.rfind("sprite:idle/mouse-sit-", 0), 0u);

    int misses = 0;
    auto missed = Find().OnMissClick.Subscribe([&] { ++misses; });
    // Tapped on its right, it runs off to the left, facing that way.
    game->Tap(game->ScreenPointOf(glm::vec3(2.3f, -10, 0)));
    EXPECT_EQ(misses, 0);
    EXPECT_GE(mouse.fledAt, 0);
    game->RunSeconds(0.5);
    const auto& running = mouse.sprites[0]->gameObject().transform();
    EXPECT_EQ(mouse.sprites[0]->art.rfind("sprite:idle/mouse-run-", 0), 0u);
    EXPECT_LT(running.localPosition.x, -1.0f);
    EXPECT_LT(running.localScale.x, 0.0f);
    game->RunSeconds(Idle().mouseRunTime);
    EXPECT_FALSE(mouse.sprites[0]->gameObject().activeInHierarchy());
    game->Tap(game->ScreenPointOf(glm::vec3(2, -10, 0)));
    EXPECT_EQ(misses, 1) << "where the mouse was is a miss again";
}

TEST_F(IdleLifeTest, TheSameSeedRepeatsTheIdleLife) {
    auto run = [this](std::uint32_t seed) {
        game.reset();
        Start(seed);
        std::vector<float> phases;
        for (const auto& e : Idle().elements()) phases.push_back(e.phase);
        auto starts = Blinks(20);
        return std::make_pair(phases, starts);
    };
    const auto a = run(5);
    EXPECT_EQ(a, run(5));
    EXPECT_NE(a, run(6));
}

}  // namespace
}  // namespace catnook

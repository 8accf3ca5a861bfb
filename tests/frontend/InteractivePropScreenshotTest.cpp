// Living scenes on screen: closed, a prop that answers a tap hides the cat behind it; tapped open
// it shows the cat as the level without the prop shows it, and the cat can then be found. A blink
// draws lids only where the cat's head shows, and a pendulum redraws its tinted clock's window
// as the clock shows it. Pixel samples.

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/object/GameObject.h"
#include "frontend/sdl/LevelArtHooks.h"
#include "frontend/sdl/Screenshot.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/IdleSystem/IdleLife.h"
#include "game/Systems/InteractiveSystem/InteractiveProp.h"
#include "game/Systems/InteractiveSystem/InteractivePropManager.h"
#include "tests/frontend/PixelSamples.h"
#include "tests/support/GameHarness.h"

namespace catnook::frontend::test {
namespace {

using catnook::testing::GameHarness;

constexpr Rgb kWall{40, 60, 160};
constexpr glm::vec2 kCat{0, 0};

// A black cat on a blue wall, behind a door when asked, and a second cat so a find does not end
// the level.
GameHarness::Options Level(bool door) {
    LevelLayout level;
    level.points = {{kCat, 1.5f, "cat-sitting", "black", 3}, {{6, 8}, 1.2f, "cat-sitting", "white", 2}};
    level.props = {
        {"back", "rect", {0, 0}, {40, 50}, {kWall.r / 255.0f, kWall.g / 255.0f, kWall.b / 255.0f, 1}, 0}};
    if (door) {
        level.points[0].behind = 0;
        level.interactive = {{"door", "meadow/door", {0, -1.7f}, {5, 6.4f}, false}};
    }
    GameHarness::Options options;
    options.firstLevel = level;
    options.skipTutorial = true;
    options.prefs.push_back({"LookBehindSaves", R"({"isShowed":true})"});
    return options;
}

GameHarness::Options Options(const LevelLayout& level) {
    GameHarness::Options options;
    options.firstLevel = level;
    options.skipTutorial = true;
    return options;
}

// Paints the level with its art, on this thread, and plays it for `seconds` past its start.
bool StartPainted(GameHarness& game, double seconds) {
    // After the harness, whose fresh process state has none.
    LevelArtHooks::Install();
    game.engine().scenes().SetThreadedPreparation(false);
    if (!game.RunUntilLevelStarted()) return false;
    game.RunSeconds(seconds);
    return true;
}

struct Shots {
    std::optional<GameHarness> game;
    void Start(bool door) {
        game.emplace(Level(door));
        // After the harness, whose fresh process state has none.
        LevelArtHooks::Install();
        game->engine().scenes().SetThreadedPreparation(false);
        ASSERT_TRUE(game->RunUntilLevelStarted());
        game->RunSeconds(3);
    }
    glm::vec2 At(glm::vec2 world) { return game->ScreenPointOf(glm::vec3(world, 0)); }
    Picture Shot() { return Screenshot::Render(game->engine().scenes()); }
};

TEST(InteractivePropScreenshot, ADoorHidesItsCatUntilTappedOpen) {
    // The cat's face and body, and the wall beside the door.
    const glm::vec2 samples[] = {{0, 0.6f}, {0, -0.6f}};
    // One game at a time: the reference first, from the level without the door.
    Picture reference;
    std::vector<glm::vec2> onReference;
    {
        Shots plain;
        plain.Start(false);
        reference = plain.Shot();
        for (glm::vec2 at : samples) onReference.push_back(plain.At(at));
    }

    Shots shots;
    shots.Start(true);
    const Picture closed = shots.Shot();
    for (std::size_t i = 0; i < std::size(samples); ++i) {
        const glm::vec2 at = samples[i];
        SCOPED_TRACE(at.y);
        const Rgb cat = ColourAt(reference, onReference[i]);
        ASSERT_FALSE(Near(cat, kWall, 40)) << "the cat shows without the door";
        const Rgb door = ColourAt(closed, shots.At(at));
        EXPECT_FALSE(Near(door, cat, 30)) << "the closed door hides the cat";
        EXPECT_FALSE(Near(door, kWall, 40));
        EXPECT_GT(door.r, door.b) << "wood, not the wall";
    }
    EXPECT_TRUE(Near(ColourAt(closed, shots.At({6, 0})), kWall));

    // The first tap opens the door; the cat behind shows as it does with no door at all.
    shots.game->Tap(shots.At(kCat));
    auto* props = shots.game->InScene<InteractivePropManager>();
    ASSERT_TRUE(props->allProps[0]->IsOpen());
    const Picture open = shots.Shot();
    for (std::size_t i = 0; i < std::size(samples); ++i) {
        SCOPED_TRACE(samples[i].y);
        EXPECT_TRUE(Near(ColourAt(open, shots.At(samples[i])), ColourAt(reference, onReference[i]), 20));
    }
    // The second finds it.
    shots.game->Tap(shots.At(kCat));
    EXPECT_EQ(shots.game->InScene<FindManager>()->FindedCount(), 1);
    LevelArtHooks::Remove();
}

// A blink closes the eyes of a cat in plain view with lids of its coat; a cat whose head a front
// prop covers never blinks, or its lids would show on the prop.
TEST(InteractivePropScreenshot, ABlinkClosesTheEyesOnlyOfACatWhoseHeadShows) {
    constexpr Rgb kHedge{200, 30, 30};
    LevelLayout level;
    level.points = {{{-4, 4}, 1.5f, "cat-sitting", "white", 3}, {{4, 4}, 1.5f, "cat-sitting", "white", 3}};
    level.props = {
        {"back", "rect", {0, 0}, {40, 50}, {kWall.r / 255.0f, kWall.g / 255.0f, kWall.b / 255.0f, 1}, 0},
        {"front",
         "rect",
         {4, 5},
         {4, 1.6f},
         {kHedge.r / 255.0f, kHedge.g / 255.0f, kHedge.b / 255.0f, 1},
         0}};
    GameHarness game(Options(level));
    ASSERT_TRUE(StartPainted(game, 3));
    // The sitting cat's left eye: its head centred at 0.33 of the square from the top.
    auto eye = [&](int cat) {
        return game.ScreenPointOf(glm::vec3(level.points[static_cast<std::size_t>(cat)].position, 0) +
                                  glm::vec3(-0.24f, 0.54f, 0));
    };
    auto* idle = game.InScene<IdleLife>();
    ASSERT_NE(idle, nullptr);
    for (const auto& twitch : idle->twitches()) twitch.marker->SetActive(false);
    const Picture open = Screenshot::Render(game.engine().scenes());
    for (const auto& twitch : idle->twitches()) twitch.marker->SetActive(true);
    const Picture blink = Screenshot::Render(game.engine().scenes());

    const Rgb white{245, 245, 245};
    EXPECT_FALSE(Near(ColourAt(open, eye(0)), white, 40)) << "an open eye";
    EXPECT_TRUE(Near(ColourAt(blink, eye(0)), ColourAt(open, eye(0) + glm::vec2{0, -60}), 30))
        << "a lid the colour of the cat's face below it";
    EXPECT_TRUE(Near(ColourAt(open, eye(1)), kHedge));
    EXPECT_TRUE(Near(ColourAt(blink, eye(1)), kHedge)) << "no lid over the hedge";
    LevelArtHooks::Remove();
}

// A pendulum swings over the window of a grandfather clock it redraws: on a tinted clock the
// window must keep the tint, or a pale box would stand out on the clock.
TEST(InteractivePropScreenshot, APendulumRedrawsItsTintedClocksWindowAsTheClockShowsIt) {
    const glm::vec4 tint{0.85f, 0.89f, 0.94f, 1};
    // The clock is 1.6 x 4.8 world units at scale 1; its window's middle is 0.65 of it down, and
    // the pendulum's square 0.42 of its height.
    constexpr float kScale = 1.5f, kHeight = 4.8f * kScale;
    constexpr glm::vec2 kFoot{0, -6};
    const glm::vec2 window = kFoot + glm::vec2{0, kHeight * (1 - 0.65f)};
    auto shot = [&](bool pendulum, std::vector<glm::vec2>& at) {
        LevelLayout level;
        level.points = {{{8, 10}, 1.2f, "cat-sitting", "white", 2},
                        {{-8, 10}, 1.2f, "cat-sitting", "white", 2}};
        level.props = {
            {"back", "rect", {0, 0}, {40, 50}, {kWall.r / 255.0f, kWall.g / 255.0f, kWall.b / 255.0f, 1}, 0}};
        ArtLayout clock;
        clock.id = "attic/grandfather-clock";
        clock.position = kFoot;
        clock.scale = {kScale, kScale};
        clock.tint = tint;
        clock.fixed = true;
        level.art = {clock};
        level.artFolder = std::filesystem::path(CATNOOK_CONTENT_DIR) / "art";
        if (pendulum) level.idle = {{"pendulum", window, 0.42f * kHeight, tint}};
        GameHarness game(Options(level));
        EXPECT_TRUE(StartPainted(game, 3.3));
        // The window's corners, where neither the rod nor the bob ever swings.
        at.clear();
        for (glm::vec2 d : {glm::vec2{-0.26f, 1.2f}, {0.26f, 1.2f}, {-0.3f, -1.1f}, {0.3f, -1.1f}})
            at.push_back(game.ScreenPointOf(glm::vec3(window + d, 0)));
        Picture picture = Screenshot::Render(game.engine().scenes());
        LevelArtHooks::Remove();
        return picture;
    };
    std::vector<glm::vec2> onPlain, onSwinging;
    const Picture plain = shot(false, onPlain);
    const Picture swinging = shot(true, onSwinging);
    for (std::size_t i = 0; i < onPlain.size(); ++i) {
        SCOPED_TRACE(i);
        const Rgb clock = ColourAt(plain, onPlain[i]);
        ASSERT_FALSE(Near(clock, kWall, 40)) << "a sample inside the clock's window";
        EXPECT_TRUE(Near(ColourAt(swinging, onSwinging[i]), clock, 4));
    }
}

}  // namespace
}  // namespace catnook::frontend::test

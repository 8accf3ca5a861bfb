// The level screens as drawn: pixel samples where the layout puts the HUD's widgets, the miss
// markers, the settings window, the end screens and the wand, on a phone and a smaller screen.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRaycast.h"
#include "frontend/sdl/LevelArtHooks.h"
#include "frontend/sdl/Screenshot.h"
#include "frontend/sdl/TextRenderer.h"
#include "game/Systems/AdsSystem/AdsManager.h"
#include "game/Systems/MagicWandSystem/MagicWand.h"
#include "game/Systems/MagicWandSystem/MagicWandManager.h"
#include "game/UI/GameplayLevelUI/FailUI.h"
#include "game/UI/GameplayLevelUI/GameplaySettingsUI.h"
#include "game/UI/GameplayLevelUI/GoalUI.h"
#include "game/UI/GameplayLevelUI/HintUI.h"
#include "game/UI/GameplayLevelUI/MagicWandUI.h"
#include "game/UI/GameplayLevelUI/MissCrossFloatingView.h"
#include "game/UI/GameplayLevelUI/WinUI.h"
#include "game/UI/Global/Floating/WarningFloatingView.h"
#include "game/UI/MainMenuScene/SettingsView.h"
#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationExtensions.h"
#include "kit/Theme/Theme.h"
#include "tests/frontend/PixelSamples.h"
#include "tests/support/GameHarness.h"

namespace catnook::frontend::test {
namespace {

using catnook::testing::GameHarness;

// These colours are read from the theme once, as the program starts, so a theme switched later
// would not change what the tests expect.
const Rgb kCream = Bytes(kit::Theme::Current().palette().cream);
const Rgb kCocoa = Bytes(kit::Theme::Current().palette().cocoa);
const Rgb kCoral = Bytes(kit::Theme::Current().palette().coral);
const Rgb kTeal = Bytes(kit::Theme::Current().palette().teal);
const Rgb kGold = Bytes(kit::Theme::Current().palette().gold);
const Rgb kWhite = Bytes(kit::Theme::Current().palette().onDark);
// The counter's two inks are fixed here and not taken from the palette, so a palette change does
// not move them.
constexpr Rgb kFirstGoalColour{0xBC, 0x7B, 0x24};
constexpr Rgb kSecondGoalColour{0x8C, 0x52, 0x0B};

// Pixels of about the colour inside the object's rectangle.
int Count(const Picture& shot, const engine::GameObject& object, Rgb colour, int tolerance = 16) {
    return CountNear(shot, object, colour, tolerance);
}

// The point is in screen pixels with y growing upward, the same space that ColourAt samples and
// Tap are given.
glm::vec2 Centre(const engine::GameObject& object) {
    return engine::UIRaycast::ScreenRect(object).center();
}

// Each test gets its own game at one of the screen sizes. The game is a member, so it is built
// before SetUp and destroyed after TearDown, which puts installing and removing the art hooks
// inside its lifetime.
class HudScreenshot : public ::testing::TestWithParam<glm::ivec2> {
protected:
    void SetUp() override {
        // Skipping here keeps the test body from running, but TearDown is still called, without
        // the hooks having been installed.
        if (!TextRenderer::FindFont(false)) GTEST_SKIP() << "no font installed";
        // Has to follow the harness, whose fresh process state has no hooks, and come before the
        // level starts, so that the level is painted with its art.
        LevelArtHooks::Install();
        // Keeps the scene's preparation on the test's own thread.
        game_.engine().scenes().SetThreadedPreparation(false);
        ASSERT_TRUE(game_.RunUntilLevelStarted());
        // The size changes once the level is running; the seconds after it give the HUD time to
        // settle at the new size before a shot.
        engine::Screen::SetSize(GetParam().x, GetParam().y);
        game_.RunSeconds(3);
    }
    void TearDown() override { LevelArtHooks::Remove(); }

    Picture Shot() { return Screenshot::Render(game_.engine().scenes()); }
    void Miss() {
        // On the 1080 by 1920 screen this is (540, 1056), a spot with no cat, so the tap counts as
        // a miss.
        game_.Tap({static_cast<float>(GetParam().x) * 0.5f, static_cast<float>(GetParam().y) * 0.55f});
    }

    // Static because it initialises the game member while the fixture is still being constructed.
    // The lost animation is marked as already shown, and three hints are stored so the badge has a
    // count to draw.
    static GameHarness::Options Options() {
        GameHarness::Options options;
        options.skipTutorial = true;
        options.prefs.push_back({"LostAnimationSaves", R"({"isShowed":true})"});
        options.prefs.push_back({"HintSaves", R"({"currentHintCount":3})"});
        return options;
    }

    GameHarness game_{Options()};
};

TEST_P(HudScreenshot, TheTopBandShowsTheCountersAndTheHintButtonWithItsCount) {
    const Picture shot = Shot();
    auto& goal = *game_.InScene<GoalUI>();
    auto& hint = *game_.InScene<HintUI>();
    // Both of the counter's colours are inked on its cream card.
    EXPECT_GT(Count(shot, *goal.content, kCream, 8), 100);
    // (The found count is one digit, some 20 pixels high on the smaller phone.)
    EXPECT_GT(Count(shot, goal.counterText->gameObject(), kFirstGoalColour, 24), 10);
    EXPECT_GT(Count(shot, goal.counterText->gameObject(), kSecondGoalColour, 24), 20);
    // The coral hint button (its edge, beside the bulb) carries its cocoa count badge.
    const float scale = engine::UIRaycast::ScaleOf(*hint.content);
    // Offsets are in layout units and multiplied by the widget's scale to give pixels: at a scale
    // of 0.5, 66 units become 33 pixels. The sample lands left of the bulb, on the button's plain
    // colour.
    EXPECT_TRUE(
        Near(ColourAt(shot, Centre(hint.hintButton->gameObject()) + glm::vec2{-66, 0} * scale), kCoral, 30));
    EXPECT_GT(Count(shot, *hint.hintCountContent, kCocoa, 20), 50);
    // Everything of the HUD sits in the top fifth of the screen.
    const engine::Rect band = engine::UIRaycast::ScreenRect(*hint.content);
    // A rectangle's y is its lower edge, so it must lie above 1536 on the 1920 high screen and
    // above 1024 on the 1280 high one.
    EXPECT_GT(band.y, GetParam().y * 0.8f);
}

TEST_P(HudScreenshot, AMissShowsItsCrossAtTheTap) {
    Miss();
    // Kept short because the cross is a floating view and its place is checked to within 2 pixels
    // of the tap.
    game_.RunSeconds(0.1);
    const Picture shot = Shot();
    auto crosses = game_.InScene<MissCrossFloatingView>();
    ASSERT_NE(crosses, nullptr);
    const glm::vec2 at = Centre(*crosses->content);
    EXPECT_NEAR(at.x, GetParam().x * 0.5f, 2);
    EXPECT_NEAR(at.y, GetParam().y * 0.55f, 2);
    EXPECT_GT(Count(shot, *crosses->content, {230, 64, 56}, 40), 100);
}

TEST_P(HudScreenshot, TheSettingsWindowShowsItsSwitchesAndHomeButton) {
    auto& settings = *game_.InScene<GameplaySettingsUI>();
    settings.ShowWindow();
    game_.RunSeconds(0.5);
    const Picture shot = Shot();
    EXPECT_GT(Count(shot, *settings.musicView->gameObject().Find("switch"), kTeal, 24), 200);  // on
    const float scale = engine::UIRaycast::ScaleOf(settings.homeButton->gameObject());
    // Far enough left of the centre to hit the button's face and not its white caption.
    EXPECT_TRUE(Near(ColourAt(shot, Centre(settings.homeButton->gameObject()) + glm::vec2{-230, 0} * scale),
                     kCoral, 30));
    EXPECT_GT(Count(shot, settings.homeButton->gameObject(), kWhite, 30), 50);  // its caption
}

TEST_P(HudScreenshot, TheFailScreenCardsItsTitleACoralReviveWithItsBadgeATealTryAgainAndTheNoAdsWarning) {
    auto& fail = *game_.InScene<FailUI>();
    fail.Show();
    game_.RunSeconds(0.5);
    // With no ad to show, the request brings up the warning, which is drawn in the same shot as
    // the fail screen.
    game_.Project<AdsManager>()->ShowRewarded("rew_revive", {});
    game_.RunSeconds(0.5);
    const Picture shot = Shot();
    auto* title = fail.content->Find("card/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_GT(Count(shot, *title, kCocoa, 30), 200);
    // On a cream card: the main action coral, Try Again teal, both captions white.
    EXPECT_GT(Count(shot, *fail.content->Find("card"), kCream, 8), 10000);
    // The revive button's scale also serves the Try Again sample below, which relies on both
    // buttons being scaled alike.
    const float scale = engine::UIRaycast::ScaleOf(fail.watchRVButton->gameObject());
    EXPECT_TRUE(Near(ColourAt(shot, Centre(fail.watchRVButton->gameObject()) + glm::vec2{-250, 0} * scale),
                     kCoral, 24));
    EXPECT_TRUE(Near(ColourAt(shot, Centre(fail.tryAgainButton->gameObject()) + glm::vec2{-250, 0} * scale),
                     kTeal, 24));
    EXPECT_GT(Count(shot, fail.tryAgainButton->gameObject(), kWhite, 30), 100);
    auto* badge = fail.watchRVButton->gameObject().Find("adBadge");
    ASSERT_NE(badge, nullptr);
    EXPECT_GT(Count(shot, *badge, kCream, 30), 50);
    WarningFloatingView* warning = nullptr;
    // Inactive views stay in the persistent scene, so only an active one counts as the warning on
    // screen.
    for (auto* view : game_.Persistent<WarningFloatingView>())
        if (view->gameObject().activeInHierarchy()) warning = view;
    ASSERT_NE(warning, nullptr);
    EXPECT_GT(Count(shot, warning->warningText->gameObject(), kCream, 30), 100);
}

TEST_P(HudScreenshot, TheWinScreenSaysTheLevelIsComplete) {
    auto& win = *game_.InScene<WinUI>();
    win.Show();
    game_.RunSeconds(0.5);
    const Picture shot = Shot();
    auto* title = win.content->Find("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_GT(Count(shot, *title, kCocoa, 30), 300);
    // A point near the left edge at half height, (108, 960) on the larger screen, away from the
    // title: the backdrop itself has to be cream there.
    EXPECT_TRUE(Near(ColourAt(shot, {GetParam().x * 0.1f, GetParam().y * 0.5f}), kCream, 40));
}

TEST_P(HudScreenshot, TheWandOfferAndAWandInTheSceneAreDrawn) {
    auto& manager = *game_.InScene<MagicWandManager>();
    // These four settings lift the level, miss, count and delay conditions, so the offer appears
    // within the second that follows. The delay lives in the manager's statics, not in this
    // scene's object.
    manager.magicWandOpenAtLevel = 0;
    manager.magicWandShowWhenNotFounded = 0;
    manager.magicWandMinMaxFindCount = {0, 1};
    MagicWandManager::statics().currentDelayToShow = 0;
    game_.RunSeconds(1);
    // This picture serves twice: for the offer's own checks, and as the "before" picture when the
    // wand's star is counted.
    const Picture offer = Shot();
    auto& button = *game_.InScene<MagicWandUI>();
    ASSERT_TRUE(button.content->activeInHierarchy());
    // The coral button with its cream ad badge, and the bar, two thirds full, below it.
    const float scale = engine::UIRaycast::ScaleOf(*button.content);
    EXPECT_TRUE(
        Near(ColourAt(offer, Centre(button.rvButton->gameObject()) + glm::vec2{-70, 0} * scale), kCoral, 30));
    EXPECT_GT(Count(offer, *button.rvButton->gameObject().Find("adBadge"), kCream, 24), 50);
    // Along the bar's middle row: on the small phone it is only a few pixels high.
    const engine::Rect fill = engine::UIRaycast::ScreenRect(button.fillBar->gameObject());
    int bar = 0;
    // Starts at the middle of the first pixel and steps one pixel at a time. The rectangle spans
    // the whole bar, so a bar 90 pixels wide should give about 60 gold ones, and 51 to 69 would
    // pass.
    for (float x = fill.x + 0.5f; x < fill.x + fill.width; x += 1)
        if (Near(ColourAt(offer, {x, fill.center().y}), kGold, 30)) ++bar;
    EXPECT_NEAR(bar / fill.width, 2.0f / 3.0f, 0.1f);

    // A wand shown in the middle of the view is drawn there from its vector art: its gold star.
    constexpr Rgb kStar{0xf6, 0xc3, 0x44};
    // Relies on the camera being on or under the scene's first root object; a different root order
    // would fail the assertion below.
    const auto* camera = game_.engine()
                             .scenes()
                             .GetActiveScene()
                             ->GetRootGameObjects()
                             .front()
                             ->GetComponentInChildren<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    glm::vec3 middle = camera->transform().position();
    // The camera's x and y give the middle of the view, while its own depth is dropped to put the
    // wand at z 0.
    middle.z = 0;
    // The quaternion takes w first, so this is no rotation.
    auto* object = game_.engine().pool().Spawn(MagicWand::kPrefabName, middle, glm::quat(1, 0, 0, 0));
    ASSERT_NE(object, nullptr);
    // The wand's graphics are switched on through their show animation, which the next half second
    // plays before the shot.
    Features::SimpleAnimation::SimpleAnimationExtensions::SetActiveWithAnimation(
        object->GetComponent<MagicWand>()->gfx);
    game_.RunSeconds(0.5);
    const Picture shot = Shot();
    int before = 0, after = 0;
    const glm::vec2 at = game_.ScreenPointOf(middle);
    // Samples every second pixel of a square around the wand, 120 by 120 points at a scale of 1.
    // The same points are read in both pictures, so gold already in the background is counted in
    // each and cancels out.
    for (float y = at.y - 120 * scale; y < at.y + 120 * scale; y += 2)
        for (float x = at.x - 120 * scale; x < at.x + 120 * scale; x += 2) {
            // A match adds one, as the bool converts to an integer.
            before += Near(ColourAt(offer, {x, y}), kStar, 20);
            after += Near(ColourAt(shot, {x, y}), kStar, 20);
        }
    EXPECT_GT(after, before + 100);
}

// The test names carry only the width, "1080" and "720", so a further size needs a width of its
// own to keep the names unique.
INSTANTIATE_TEST_SUITE_P(Screens, HudScreenshot,
                         ::testing::Values(glm::ivec2{1080, 1920}, glm::ivec2{720, 1280}),
                         [](const auto& info) { return std::to_string(info.param.x); });

}  // namespace
}  // namespace catnook::frontend::test

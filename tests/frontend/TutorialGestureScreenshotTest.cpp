// The tutorial's gestures as a player can make them, at both phone sizes: without a touch screen
// the zoom step shows a mouse wheel and the pan step a mouse drag; with one, a pinch and a swipe.
// The hint step's finger stays on screen.

#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRaycast.h"
#include "frontend/sdl/LevelArtHooks.h"
#include "frontend/sdl/Screenshot.h"
#include "frontend/sdl/TextRenderer.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/FindSystem/FindPoint.h"
#include "game/Systems/TutorialSystem/FirstInTutorial.h"
#include "game/Systems/TutorialSystem/MoveCameraTutorial.h"
#include "game/UI/Global/TutorialUI.h"
#include "tests/frontend/PixelSamples.h"
#include "tests/game/level/LevelFixture.h"

namespace catnook::frontend::test {
namespace {

using catnook::testing::GameHarness;

// The pointers' pale fill and their cocoa line.
constexpr Rgb kPointerFill{0xff, 0xf4, 0xe6};

// Three points to find, with the tutorial left on so that it runs from its first step.
GameHarness::Options FreshInstall() {
    auto options = fixtures::Level({{{0, 0}, 1}, {{5, 5}, 1}, {{-5, 7}, 1}});
    options.skipTutorial = false;
    return options;
}

TutorialUI& Pointers(GameHarness& game) {
    return *game.Persistent<TutorialUI>().at(0);
}

// Needs the tutorial object to exist already, which is why RunUntilStep looks for an empty list
// before calling this.
FirstInTutorial& First(GameHarness& game) {
    return *game.Persistent<FirstInTutorial>().at(0);
}

// Waits for exactly this step, not for this one or a later one, so asking for a step already
// passed runs into the limit and returns false. Callers assert the result.
bool RunUntilStep(GameHarness& game, int step) {
    return game.RunUntil(
        [&] { return !game.Persistent<FirstInTutorial>().empty() && First(game).CurrentStep() == step; }, 10);
}

// Taps only the first outlined point and returns at once, so the list is not walked further after
// a tap that may have changed it. With no point outlined nothing is tapped, and the caller's next
// wait for a step has to reveal it.
void TapOutlined(GameHarness& game) {
    for (auto* point : game.InScene<FindManager>()->allFindPoints)
        if (point->IsOutlined()) {
            game.Tap(game.ScreenPointOf(*point));
            return;
        }
}

// The object is shown, lies wholly on screen and is drawn (its pale fill shows).
void ExpectDrawnOnScreen(GameHarness& game, const engine::GameObject& object, glm::ivec2 size) {
    // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
    ASSERT_TRUE(object.activeInHierarchy()) << object.name();
    const engine::Rect r = engine::UIRaycast::ScreenRect(object);
    EXPECT_GE(r.x, 0) << object.name();
    EXPECT_GE(r.y, 0) << object.name();
    EXPECT_LE(r.x + r.width, static_cast<float>(size.x)) << object.name();
    EXPECT_LE(r.y + r.height, static_cast<float>(size.y)) << object.name();
    // The scene is rendered anew and the pale pixels within the object are counted. They must
    // exceed a tenth of its rectangle: one of 100 by 120 needs more than 1200. This catches an
    // object that is active and in place but not painted.
    EXPECT_GT(CountNear(Screenshot::Render(game.engine().scenes()), object, kPointerFill, 16),
              0.1f * r.width * r.height)
        << object.name();
}

// The parameter is the screen size in pixels, width then height.
class TutorialGestureScreenshot : public ::testing::TestWithParam<glm::ivec2> {
protected:
    void SetUp() override {
        // The skip returns from SetUp before the hooks are installed, yet gtest still runs
        // TearDown, so Remove is then called without an Install before it.
        if (!TextRenderer::FindFont(false)) GTEST_SKIP() << "no font installed";
        LevelArtHooks::Install();
    }
    void TearDown() override { LevelArtHooks::Remove(); }
};

TEST_P(TutorialGestureScreenshot, TheZoomStepShowsTheGestureOfTheDeviceAndTheHintStepsFingerStaysOnScreen) {
    for (const bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "touch screen" : "mouse");
        GameHarness game(FreshInstall());
        engine::Screen::SetSize(GetParam().x, GetParam().y);
        // Set before the tutorial gets to the zoom step, so the pointers shown there are those of
        // this device.
        engine::Input::SetTouchSupported(touch);
        ASSERT_TRUE(RunUntilStep(game, 7));
        // The tutorial waits at step 7 for the outlined point to be found; the tap lets it go on
        // to the zoom at step 11. Steps 15 and 19 below pair up the same way.
        TapOutlined(game);
        ASSERT_TRUE(RunUntilStep(game, 11));
        game.RunSeconds(0.5);
        auto& zoom = *Pointers(game).zoomContent;
        EXPECT_EQ(zoom.Find("pinch")->activeSelf(), touch);
        EXPECT_EQ(zoom.Find("wheel")->activeSelf(), !touch);
        ExpectDrawnOnScreen(game, *zoom.Find(touch ? "pinch/zoomFingerUpper" : "wheel/wheelMouse"),
                            GetParam());
        // The flag is static and belongs to no harness, so it is put back before the continue,
        // which would otherwise skip the reset on the touch pass.
        engine::Input::SetTouchSupported(false);
        if (touch) continue;
        ExpectDrawnOnScreen(game, *zoom.Find("wheel/scrollArrows"), GetParam());

        // The wheel zooms; the hint step's finger, the same on either device, follows.
        game.Scroll(1);
        ASSERT_TRUE(RunUntilStep(game, 15));
        TapOutlined(game);
        ASSERT_TRUE(RunUntilStep(game, 19));
        game.RunSeconds(0.5);
        ExpectDrawnOnScreen(game, *Pointers(game).clickContent, GetParam());
    }
}

TEST_P(TutorialGestureScreenshot, ThePanStepShowsADragOfTheDevice) {
    for (const bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "touch screen" : "mouse");
        // FreshInstall is not used here: the test waits for the level to start and then starts the
        // pan tutorial itself.
        auto options = fixtures::Level({{{0, 0}, 1}, {{5, 5}, 1}, {{-5, 7}, 1}});
        // Has to be added before the harness is built, as the options are handed to its
        // constructor.
        options.prefs.emplace_back(MoveCameraTutorial::kSaveKey, "");
        GameHarness game(options);
        engine::Screen::SetSize(GetParam().x, GetParam().y);
        engine::Input::SetTouchSupported(touch);
        ASSERT_TRUE(game.RunUntilLevelStarted());
        game.Persistent<MoveCameraTutorial>().at(0)->StartTutorial();
        // The reference is taken while the content may still be hidden; the wait below polls it
        // until the tutorial switches it on.
        auto& move = *Pointers(game).moveContent;
        ASSERT_TRUE(game.RunUntil([&] { return move.activeSelf(); }, 8));
        game.RunSeconds(0.5);
        EXPECT_EQ(move.Find("moveFinger")->activeSelf(), touch);
        EXPECT_EQ(move.Find("moveMouse")->activeSelf(), !touch);
        ExpectDrawnOnScreen(game, *move.Find(touch ? "moveFinger" : "moveMouse"), GetParam());
        engine::Input::SetTouchSupported(false);
    }
}

// The width alone names each case, giving the suffixes 1080 and 720. Test names must be unique, so
// a second size of the same width would need the height in its name too.
INSTANTIATE_TEST_SUITE_P(PhoneSizes, TutorialGestureScreenshot,
                         ::testing::Values(glm::ivec2{1080, 1920}, glm::ivec2{720, 1280}),
                         [](const auto& info) { return std::to_string(info.param.x); });

}  // namespace
}  // namespace catnook::frontend::test

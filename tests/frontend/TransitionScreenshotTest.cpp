// The transition cover in a screenshot: once fully shown it covers the whole screen in its
// cocoa, on both phone sizes (pixel samples away from the setting panel the menu keeps above it).

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Screen.h"
#include "frontend/sdl/Screenshot.h"
#include "game/Scenes/GameBoot.h"
#include "game/UI/Global/GlobalCanvas.h"
#include "game/UI/Global/TransitionUI.h"
#include "game/UI/MainMenuScene/MenuSceneCanvas.h"
#include "game/UI/MainMenuScene/PlayLevelUI.h"
#include "tests/frontend/PixelSamples.h"
#include "tests/support/GameHarness.h"

namespace catnook::frontend::test {
namespace {

// Plays the way from the menu into a level until the transition cover is opaque, then renders that
// moment and samples its colour. The test runs once per screen size given at the end, and the size
// is set before the game is built.
class TransitionScreenshot : public ::testing::TestWithParam<glm::ivec2> {};

TEST_P(TransitionScreenshot, TheFullCoverFillsTheScreen) {
    engine::Screen::SetSize(GetParam().x, GetParam().y);
    catnook::testing::GameHarness game({.prefs = {{"FirstInTutorialSaves", R"({"isCompleted":true})"}}});
    ASSERT_TRUE(game.RunUntilScene(SceneNames::Menu, 5));
    auto* cover = game.Project<GlobalCanvas>()->TransitionUI();
    auto* menu = game.InScene<MenuSceneCanvas>();
    // The click is itself the condition, tried again until the button accepts it or 5 seconds
    // pass.
    ASSERT_TRUE(game.RunUntil([&] { return menu->PlayLevelUI()->playLevelButton->Click(); }, 5));
    auto* group = cover->content->GetComponent<engine::CanvasGroup>();
    // Waits for full alpha, since a cover still fading would mix the menu's colours into the
    // samples.
    ASSERT_TRUE(game.RunUntil([&] { return group->alpha >= 1.0f; }, 2));

    const Picture shot = Screenshot::Render(game.engine().scenes());
    const float w = static_cast<float>(shot.width), h = static_cast<float>(shot.height);
    const Rgb cocoa{89, 59, 46};
    // Points follow the picture's size: at 1080 by 1920 they are (4, 4), (1076, 4), (540, 768),
    // (4, 1152) and (1076, 1152).
    for (glm::vec2 at : {glm::vec2{4, 4}, glm::vec2{w - 4, 4}, glm::vec2{w / 2, h * 0.4f},
                         glm::vec2{4, h * 0.6f}, glm::vec2{w - 4, h * 0.6f}}) {
        SCOPED_TRACE(::testing::Message() << at.x << ", " << at.y);
        EXPECT_TRUE(Near(ColourAt(shot, at), cocoa, 24));
    }
    // The screen size is static and would otherwise carry over into later tests.
    engine::Screen::Reset();
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, TransitionScreenshot,
                         ::testing::Values(glm::ivec2{1080, 1920}, glm::ivec2{720, 1280}));

}  // namespace
}  // namespace catnook::frontend::test

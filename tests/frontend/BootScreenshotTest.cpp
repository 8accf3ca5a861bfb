// The boot screen at both phone sizes: the game's name in cocoa, over a cat drawn in the icons'
// line and fur, over the loading bar, none of them overlapping.

#include <gtest/gtest.h>

#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRaycast.h"
#include "frontend/sdl/LevelArtHooks.h"
#include "frontend/sdl/Screenshot.h"
#include "frontend/sdl/TextRenderer.h"
#include "game/Scenes/GameBoot.h"
#include "game/UI/BootSceneUI/LoadingUI.h"
#include "kit/Theme/Theme.h"
#include "tests/frontend/PixelSamples.h"
#include "tests/support/GameHarness.h"

namespace catnook::frontend::test {
namespace {

using catnook::testing::GameHarness;

class BootScreenshot : public ::testing::TestWithParam<glm::ivec2> {
protected:
    void SetUp() override {
        if (!TextRenderer::FindFont(false)) GTEST_SKIP() << "no font installed";
    }
};

TEST_P(BootScreenshot, TheNameAndACatStandAboveTheLoadingBar) {
    GameHarness game;
    engine::Screen::SetSize(GetParam().x, GetParam().y);
    game.RunSeconds(0.5);
    ASSERT_EQ(game.ActiveSceneName(), SceneNames::Boot);
    auto& loading = *game.InScene<LoadingUI>();
    const Picture shot = Screenshot::Render(game.engine().scenes());
    const engine::GameObject& name = *loading.content->Find("nameText");
    const engine::GameObject& cat = *loading.content->Find("cat");
    const engine::GameObject& bar = *loading.content->Find("Bar");
    EXPECT_EQ(name.GetComponent<engine::Label>()->text, "Catnook");
    EXPECT_GT(CountNear(shot, name, Bytes(kit::Theme::Current().palette().cocoa), 30), 500);
    // The cat's orange fur and its dark line, as the icons have them.
    EXPECT_GT(CountNear(shot, cat, {0xf0, 0xa3, 0x5a}, 20), 5000);
    EXPECT_GT(CountNear(shot, cat, {0x5a, 0x3a, 0x2e}, 30), 500);
    const engine::Rect n = engine::UIRaycast::ScreenRect(name), c = engine::UIRaycast::ScreenRect(cat),
                       b = engine::UIRaycast::ScreenRect(bar);
    EXPECT_GE(n.y, c.y + c.height * 0.95f) << "the name above the cat";
    EXPECT_GE(c.y, b.y + b.height) << "the cat above the bar";
    EXPECT_LE(n.y + n.height, static_cast<float>(GetParam().y));
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, BootScreenshot,
                         ::testing::Values(glm::ivec2{1080, 1920}, glm::ivec2{720, 1280}),
                         [](const auto& info) { return std::to_string(info.param.x); });

}  // namespace
}  // namespace catnook::frontend::test

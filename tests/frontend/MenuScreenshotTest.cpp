// Screenshots of the menu and its hint reward screen on the two phone sizes: the panels lie where
// their layouts put them, in the screens' colours. Pixel samples, not golden images.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRaycast.h"
#include "frontend/sdl/Screenshot.h"
#include "frontend/sdl/TextRenderer.h"
#include "game/Scenes/GameBoot.h"
#include "game/UI/MainMenuScene/HintRewardUI.h"
#include "game/UI/MainMenuScene/MenuSceneCanvas.h"
#include "game/UI/MainMenuScene/PlayLevelUI.h"
#include "game/UI/MainMenuScene/SettingProggressionUI.h"
#include "tests/frontend/PixelSamples.h"
#include "tests/support/GameHarness.h"

namespace catnook::frontend::test {
namespace {

using catnook::testing::GameHarness;

// Counts the pixels of a rectangle near a colour.
int Count(const Picture& shot, const engine::Rect& rect, Rgb colour) {
    int n = 0;
    for (float y = rect.y; y < rect.y + rect.height; y += 2)
        for (float x = rect.x; x < rect.x + rect.width; x += 2)
            if (Near(ColourAt(shot, {x, y}), colour, 24)) ++n;
    return n;
}

constexpr Rgb kCoral{245, 107, 97};
constexpr Rgb kCream{255, 242, 214};

class MenuScreenshot : public ::testing::TestWithParam<glm::ivec2> {
protected:
    void SetUp() override {
        engine::Screen::SetSize(GetParam().x, GetParam().y);
        ASSERT_TRUE(game_.RunUntilScene(SceneNames::Menu, 5));
        game_.RunSeconds(1);
        canvas_ = game_.InScene<MenuSceneCanvas>();
        ASSERT_NE(canvas_, nullptr);
    }

    GameHarness game_{{.prefs = {{"FirstInTutorialSaves", R"({"isCompleted":true})"}}}};
    MenuSceneCanvas* canvas_ = nullptr;
};

TEST_P(MenuScreenshot, PlayButtonIsCoralUnderTheCreamSettingPanel) {
    const Picture shot = Screenshot::Render(game_.engine().scenes());
    ASSERT_EQ(shot.width, GetParam().x);
    const engine::Rect screen{0, 0, static_cast<float>(shot.width), static_cast<float>(shot.height)};
    const engine::Rect button =
        engine::UIRaycast::ScreenRect(canvas_->PlayLevelUI()->playLevelButton->gameObject());
    const engine::Rect panel = engine::UIRaycast::ScreenRect(*canvas_->SettingProggressionUI()->content);
    EXPECT_TRUE(screen.Contains({button.x, button.y}) &&
                screen.Contains({button.x + button.width, button.y}));
    EXPECT_GT(panel.y, button.y + button.height);  // the panel is above the button, not over it
    EXPECT_LE(panel.y + panel.height, screen.height);
    // Away from its label the button is coral; the panel's open space is cream.
    EXPECT_TRUE(Near(ColourAt(shot, {button.x + button.width * 0.08f, button.center().y}), kCoral, 16));
    EXPECT_TRUE(
        Near(ColourAt(shot, {panel.x + panel.width * 0.5f, panel.y + panel.height * 0.06f}), kCream, 16));
    if (TextRenderer::FindFont(false))
        EXPECT_GT(Count(shot, button, {255, 255, 255}), 50) << "the Play label";
}

// The hint reward screen dims the menu and puts its coral claim button on a cream card.
TEST_P(MenuScreenshot, HintRewardScreenDimsTheMenu) {
    auto* reward = canvas_->HintRewardUI();
    reward->Show(2);
    game_.RunSeconds(1);
    const Picture shot = Screenshot::Render(game_.engine().scenes());
    const engine::Rect claim = engine::UIRaycast::ScreenRect(reward->claimButton->gameObject());
    EXPECT_TRUE(Near(ColourAt(shot, {claim.x + claim.width * 0.08f, claim.center().y}), kCoral, 16));
    // A corner of the cream background (about 700 in sum) under the dim.
    const Rgb dim = ColourAt(shot, {4, 4});
    EXPECT_LT(dim.r + dim.g + dim.b, 350);
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, MenuScreenshot,
                         ::testing::Values(glm::ivec2{1080, 1920}, glm::ivec2{720, 1280}),
                         [](const auto& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
}  // namespace catnook::frontend::test

// A floating warning covers no title or button of the screen it appears over, at both phone
// sizes: the fail screen's "No ads available!", the closed daily puzzle's and the legendary tab's.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRaycast.h"
#include "frontend/sdl/LevelArtHooks.h"
#include "frontend/sdl/Screenshot.h"
#include "frontend/sdl/TextRenderer.h"
#include "game/Scenes/GameBoot.h"
#include "game/Systems/AdsSystem/AdsManager.h"
#include "game/UI/GameplayLevelUI/FailUI.h"
#include "game/UI/GameplayLevelUI/GameplayLevelCanvas.h"
#include "game/UI/Global/Floating/WarningFloatingView.h"
#include "game/UI/MainMenuScene/CollectionUI.h"
#include "game/UI/MainMenuScene/DailyLevelUI.h"
#include "game/UI/MainMenuScene/MenuSceneCanvas.h"
#include "kit/Theme/Theme.h"
#include "tests/frontend/PixelSamples.h"
#include "tests/game/level/LevelFixture.h"

namespace catnook::frontend::test {
namespace {

using catnook::testing::GameHarness;

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class FloatingWarningScreenshot : public ::testing::TestWithParam<glm::ivec2> {
protected:
    void SetUp() override {
        if (!TextRenderer::FindFont(false)) GTEST_SKIP() << "no font installed";
        LevelArtHooks::Install();
        engine::Screen::SetSize(GetParam().x, GetParam().y);
    }
    void TearDown() override { LevelArtHooks::Remove(); }

    // The shown warning clears every title and button under `screen`, and its text is drawn.
    void ExpectClear(GameHarness& game, const engine::GameObject& screen) {
        game.RunSeconds(0.4);
        WarningFloatingView* warning = nullptr;
        for (auto* view : game.Persistent<WarningFloatingView>())
            if (view->gameObject().activeInHierarchy()) warning = view;
        ASSERT_NE(warning, nullptr);
        const engine::Rect at = engine::UIRaycast::ScreenRect(warning->gameObject());
        for (const auto* label : screen.GetComponentsInChildren<engine::Label>()) {
            if (!label->text.empty()) {
                EXPECT_FALSE(Overlap(at, engine::UIRaycast::ScreenRect(label->gameObject()))) << label->text;
            }
        }
        for (const auto* button : screen.GetComponentsInChildren<engine::Button>())
            EXPECT_FALSE(Overlap(at, engine::UIRaycast::ScreenRect(button->gameObject())))
                << button->gameObject().name();
        const Picture shot = Screenshot::Render(game.engine().scenes());
        EXPECT_GT(CountNear(shot, warning->warningText->gameObject(),
                            Bytes(kit::Theme::Current().palette().cream), 40),
                  100);
    }
};

TEST_P(FloatingWarningScreenshot, TheNoAdsWarningClearsTheFailScreensTitleAndButtons) {
    GameHarness game(fixtures::Level({{{0, 0}, 1}, {{5, 5}, 1}}));
    ASSERT_TRUE(game.RunUntilLevelStarted());
    game.RunSeconds(1);
    auto& fail = *game.InScene<GameplayLevelCanvas>()->FailUI();
    fail.Show();
    game.RunSeconds(0.6);
    game.Project<AdsManager>()->ShowRewarded("rew_revive", {});
    ExpectClear(game, *fail.content);
}

TEST_P(FloatingWarningScreenshot, TheMenusWarningsClearItsTitlesAndButtons) {
    struct Case {
        const char* what;
        std::function<const engine::GameObject*(MenuSceneCanvas&)> warn;
    } cases[] = {
        {"closed daily puzzle",
         [](MenuSceneCanvas& menu) -> const engine::GameObject* {
             menu.DailyLevelUI()->ShowLockedWarning();
             return menu.content ? &menu.content->gameObject() : nullptr;
         }},
        {"legendary tab",
         [](MenuSceneCanvas& menu) -> const engine::GameObject* {
             menu.CollectionUI()->ShowMainUI();
             return menu.CollectionUI()->mainContent;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameHarness game({.prefs = {{"FirstInTutorialSaves", R"({"isCompleted":true})"}}});
        ASSERT_TRUE(game.RunUntilScene(SceneNames::Menu, 5));
        game.RunSeconds(1.5);
        auto& menu = *game.InScene<MenuSceneCanvas>();
        const engine::GameObject* screen = c.warn(menu);
        ASSERT_NE(screen, nullptr);
        if (std::string(c.what) == "legendary tab") {
            game.RunSeconds(1);
            ASSERT_TRUE(menu.CollectionUI()->legendaryAnimalsButton->Click());
        }
        ExpectClear(game, *screen);
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, FloatingWarningScreenshot,
                         ::testing::Values(glm::ivec2{1080, 1920}, glm::ivec2{720, 1280}),
                         [](const auto& info) { return std::to_string(info.param.x); });

}  // namespace
}  // namespace catnook::frontend::test

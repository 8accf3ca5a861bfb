// Windows and end screens as drawn over what they cover, by pixel samples: each one's wash reaches
// over the banner's strip at the bottom of the screen, and nothing under it shows through in its
// own colour (the menu's Friends button under the settings window, a settings window under the
// fail screen, the daily time under the win wash).

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRaycast.h"
#include "frontend/sdl/LevelArtHooks.h"
#include "frontend/sdl/Screenshot.h"
#include "frontend/sdl/TextRenderer.h"
#include "game/Scenes/GameBoot.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/UI/DailyLevelUI/DailyLevelCanvas.h"
#include "game/UI/DailyLevelUI/LevelTimeUI.h"
#include "game/UI/DailyLevelUI/TimeFailUI.h"
#include "game/UI/GameplayLevelUI/FailUI.h"
#include "game/UI/GameplayLevelUI/GameplayLevelCanvas.h"
#include "game/UI/GameplayLevelUI/GameplaySettingsUI.h"
#include "game/UI/GameplayLevelUI/WinUI.h"
#include "game/UI/MainMenuScene/CollectionUI.h"
#include "game/UI/MainMenuScene/MenuSceneCanvas.h"
#include "game/UI/MainMenuScene/MenuSettingsUI.h"
#include "kit/SafeArea/SafeArea.h"
#include "tests/frontend/PixelSamples.h"
#include "tests/game/daily/DailyFixture.h"
#include "tests/game/level/LevelFixture.h"

namespace catnook::frontend::test {
namespace {

using catnook::testing::GameHarness;

// A wash of a colour at an opacity: a pixel under it lies within (1 - alpha) of the colour.
struct Wash {
    Rgb colour;
    float alpha;
};
constexpr Wash kLevelDim{{51, 41, 66}, 0.85f};
constexpr Wash kMenuDim{{51, 41, 66}, 0.75f};
constexpr Wash kCollection{{250, 237, 209}, 1.0f};
constexpr Wash kWinWash{{255, 242, 209}, 0.92f};
constexpr Rgb kGold{250, 194, 56};
constexpr Rgb kCream{255, 250, 240};
constexpr Rgb kCocoa{89, 59, 46};

bool Under(const Picture& shot, glm::vec2 at, Wash wash) {
    return Near(ColourAt(shot, at), wash.colour, static_cast<int>((1 - wash.alpha) * 255) + 12);
}

glm::vec2 Centre(const engine::GameObject& object) {
    return engine::UIRaycast::ScreenRect(object).center();
}

class ModalScreenshot : public ::testing::TestWithParam<glm::ivec2> {
protected:
    void SetUp() override {
        if (!TextRenderer::FindFont(false)) GTEST_SKIP() << "no font installed";
        LevelArtHooks::Install();
        engine::Screen::SetSize(GetParam().x, GetParam().y);
    }
    void TearDown() override { LevelArtHooks::Remove(); }

    Picture Shot(GameHarness& game) { return Screenshot::Render(game.engine().scenes()); }

    // Points across the banner's strip, under the safe area's bottom edge.
    std::vector<glm::vec2> Strip() const {
        const float top = kit::SafeArea::AnchorMin().y * static_cast<float>(GetParam().y);
        EXPECT_GT(top, 20) << "the screen keeps a banner strip";
        const float w = static_cast<float>(GetParam().x);
        return {{w * 0.1f, top * 0.5f}, {w * 0.5f, top * 0.5f}, {w * 0.9f, top * 0.5f}};
    }
    void ExpectStripUnder(const Picture& shot, Wash wash) {
        for (const glm::vec2 at : Strip()) {
            const Rgb c = ColourAt(shot, at);
            EXPECT_TRUE(Under(shot, at, wash))
                << at.x << "," << at.y << ": " << c.r << " " << c.g << " " << c.b;
        }
    }
};

TEST_P(ModalScreenshot, MenuWindowsCoverTheStripAndTheButtonsUnderThem) {
    GameHarness game({.prefs = {{"FirstInTutorialSaves", R"({"isCompleted":true})"}}});
    ASSERT_TRUE(game.RunUntilScene(SceneNames::Menu, 5));
    game.RunSeconds(1);
    auto& canvas = *game.InScene<MenuSceneCanvas>();
    auto& settings = *canvas.MenuSettingsUI();
    auto& collection = *canvas.CollectionUI();
    // The button's gold, at its edge beside the icon.
    const glm::vec2 friends =
        Centre(collection.openButton->gameObject()) +
        glm::vec2{-100, 0} * engine::UIRaycast::ScaleOf(collection.openButton->gameObject());
    ASSERT_TRUE(Near(ColourAt(Shot(game), friends), kGold, 24)) << "the Friends button, uncovered";

    ASSERT_TRUE(settings.openButton->Click());
    game.RunSeconds(0.6);
    Picture shot = Shot(game);
    ExpectStripUnder(shot, kMenuDim);
    // The Friends button lies under the window's dim, in sight and out of reach.
    EXPECT_FALSE(Near(ColourAt(shot, friends), kGold, 40));
    game.Tap(Centre(collection.openButton->gameObject()));
    game.RunSeconds(0.6);
    EXPECT_FALSE(collection.mainContent->activeInHierarchy());

    ASSERT_TRUE(settings.closeButton->Click());
    game.RunSeconds(0.6);
    ASSERT_TRUE(collection.openButton->Click());
    game.RunSeconds(0.6);
    ExpectStripUnder(Shot(game), kCollection);
}

TEST_P(ModalScreenshot, LevelWindowsAndEndScreensCoverTheStrip) {
    GameHarness game(fixtures::Level({{{0, 0}, 1}, {{5, 5}, 1}}));
    ASSERT_TRUE(game.RunUntilLevelStarted());
    game.RunSeconds(1);
    auto& canvas = *game.InScene<GameplayLevelCanvas>();
    struct Case {
        const char* what;
        std::function<void()> open, close;
        Wash wash;
    } cases[] = {
        {"settings", [&] { canvas.GameplaySettingsUI()->ShowWindow(); },
         [&] { canvas.GameplaySettingsUI()->HideWindow(); }, kLevelDim},
        {"fail", [&] { canvas.FailUI()->Show(); }, [&] { canvas.FailUI()->Hide(); }, kLevelDim},
        {"win", [&] { canvas.WinUI()->Show(); }, [&] { canvas.WinUI()->Hide(); }, kWinWash},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        game.RunSeconds(0.6);
        ExpectStripUnder(Shot(game), c.wash);
        c.close();
        game.RunSeconds(0.6);
    }
}

// A daily level of two cats and 6 s: the win wash covers the time label; time runs out with the
// settings window open, and the time-out screen comes up alone (no cream of the window's card
// shows through its dim), covering the strip.
TEST_P(ModalScreenshot, DailyEndScreensCoverTheTimeTheSettingsWindowAndTheStrip) {
    GameContent content = GameContent::BuiltIn();
    content.dailyLevels[0].points = {{{0, 0}, 1}, {{5, 5}, 1}};
    content.dailyLevels[0].levelTime = 6;
    auto options = fixtures::DailyPlayer(std::move(content), 10);
    options.prefs.push_back({"LostAnimationSaves", R"({"isShowed":true})"});
    GameHarness game(std::move(options));
    engine::WallClock::Set(fixtures::LocalTime(2027, 1, 14, 9));
    ASSERT_TRUE(game.RunUntilScene(SceneNames::Menu, 5));
    game.RunSeconds(1);
    game.Project<LocalSceneManager>()->LoadScene(SceneData{SceneNames::DailyLevel},
                                                 engine::LoadSceneMode::Single);
    ASSERT_TRUE(game.RunUntilLevelStarted(8));
    auto& canvas = *game.InScene<DailyLevelCanvas>();
    auto& time = *canvas.TimeUI();
    game.RunSeconds(0.8);
    ASSERT_GT(CountNear(Shot(game), time.timeText->gameObject(), kCocoa, 24), 40) << "the time, uncovered";

    canvas.WinUI()->Show();
    game.RunSeconds(0.6);
    EXPECT_EQ(CountNear(Shot(game), time.timeText->gameObject(), kCocoa, 24), 0);
    canvas.WinUI()->Hide();
    game.RunSeconds(0.6);

    auto& settings = *canvas.GameplaySettingsUI();
    settings.ShowWindow();
    game.RunSeconds(0.6);
    const engine::GameObject& card = *settings.windowContent->Find("card");
    const glm::vec2 beside = Centre(card) + glm::vec2{350, 0} * engine::UIRaycast::ScaleOf(card);
    ASSERT_FALSE(canvas.TimeFailUI()->IsShown()) << "the window opened before the time ran out";
    ASSERT_TRUE(Near(ColourAt(Shot(game), beside), kCream, 12)) << "the card";

    ASSERT_TRUE(game.RunUntil([&] { return canvas.TimeFailUI()->IsShown(); }, 8));
    game.RunSeconds(1);
    EXPECT_FALSE(settings.IsWindowShown());
    const Picture shot = Shot(game);
    EXPECT_TRUE(Under(shot, beside, kLevelDim));
    ExpectStripUnder(shot, kLevelDim);
}

INSTANTIATE_TEST_SUITE_P(Screens, ModalScreenshot,
                         ::testing::Values(glm::ivec2{1080, 1920}, glm::ivec2{720, 1280}),
                         [](const auto& info) { return std::to_string(info.param.x); });

}  // namespace
}  // namespace catnook::frontend::test

// Wide windows, by pixel samples on screenshots at 1920x1080 and 1280x720, with no insets and with
// large ones: the level's view fills the window at the start zoom and zoomed in, its HUD sits at
// the window's edges (mirrored too), its windows and win screen are whole and centred; the menu is
// a phone's column in the middle with the setting's backdrop to the edges. And the menu's layout,
// resized at run time through every size from a small phone to 2560x1440, never overlaps.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/camera/Camera.h"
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
#include "game/Systems/AccessibilitySystem/AccessibilityManager.h"
#include "game/Systems/CameraSystem/GameplayLevelCameraController.h"
#include "game/UI/GameplayLevelUI/GameplayLevelCanvas.h"
#include "game/UI/GameplayLevelUI/GameplaySettingsUI.h"
#include "game/UI/GameplayLevelUI/WinUI.h"
#include "game/UI/Global/Floating/WarningFloatingView.h"
#include "game/UI/MainMenuScene/DailyLevelUI.h"
#include "game/UI/MainMenuScene/MenuSceneCanvas.h"
#include "game/UI/MainMenuScene/MenuSettingsUI.h"
#include "game/UI/MainMenuScene/PlayLevelUI.h"
#include "kit/Theme/Theme.h"
#include "tests/frontend/PixelSamples.h"
#include "tests/support/GameHarness.h"

namespace catnook::frontend::test {
namespace {

using catnook::testing::GameHarness;

const Rgb kBackground = Bytes(kit::Theme::Current().palette().background);
const Rgb kCream = Bytes(kit::Theme::Current().palette().cream);
const Rgb kCocoa = Bytes(kit::Theme::Current().palette().cocoa);
const Rgb kCoral = Bytes(kit::Theme::Current().palette().coral);

struct Window {
    glm::ivec2 size;
    bool insets;  // a tenth of the height at the top and bottom, a twelfth of the width at the sides
};

engine::SafeInsets InsetsOf(const Window& window) {
    if (!window.insets) return {};
    return {.top = window.size.y / 10,
            .bottom = window.size.y / 10,
            .left = window.size.x / 12,
            .right = window.size.x / 12};
}

void Use(const Window& window) {
    engine::Screen::SetSize(window.size.x, window.size.y);
    engine::Screen::SetSafeInsets(InsetsOf(window));
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer, float slack = 1) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

engine::Rect RectOf(const engine::GameObject& object) {
    return engine::UIRaycast::ScreenRect(object);
}

engine::Rect SafeRect() {
    const engine::PixelRect safe = engine::Screen::safeArea();
    return {static_cast<float>(safe.x), static_cast<float>(safe.y), static_cast<float>(safe.width),
            static_cast<float>(safe.height)};
}

// Samples down both side edges of the shot (a tenth to nine tenths of its height) that show the
// plain background: a bar beside a strip of scenery or menu.
int BackgroundAtTheSides(const Picture& shot) {
    int plain = 0;
    for (int i = 1; i < 10; ++i) {
        const float y = static_cast<float>(shot.height) * static_cast<float>(i) / 10;
        for (float x : {2.0f, static_cast<float>(shot.width) - 3})
            if (Near(ColourAt(shot, {x, y}), kBackground, 3)) ++plain;
    }
    return plain;
}

std::string Name(const ::testing::TestParamInfo<Window>& info) {
    return std::to_string(info.param.size.x) + "x" + std::to_string(info.param.size.y) +
           (info.param.insets ? "Insets" : "");
}

const auto kWindows = ::testing::Values(Window{{1920, 1080}, false}, Window{{1280, 720}, false},
                                        Window{{1920, 1080}, true}, Window{{1280, 720}, true});

// The menu's widgets a player reads and presses, by their paths under the menu's content.
const std::vector<std::string> kMenuWidgets = {
    "settingProggressionUI/content",       "hintCollectUI/content",      "playLevelUI/content/levelText",
    "playLevelUI/content/playButtonPulse", "dailyLevelUI/buttonContent", "collectionUI/buttonContent",
    "menuSettingsUI/buttonContent",        "campaignMapUI/buttonContent"};

// Every widget lies in the safe area and in the menu's column, and none overlaps another.
void ExpectMenuLaidOut(const engine::GameObject& content, const engine::Rect& column) {
    std::vector<std::pair<std::string, engine::Rect>> rects;
    for (const auto& path : kMenuWidgets) {
        const auto* object = content.Find(path);
        ASSERT_NE(object, nullptr) << path;
        rects.emplace_back(path, RectOf(*object));
        EXPECT_TRUE(Inside(rects.back().second, SafeRect())) << path;
        EXPECT_TRUE(Inside(rects.back().second, column)) << path;
    }
    for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(Overlap(rects[i].second, rects[j].second))
                << rects[i].first << " and " << rects[j].first;
}

class LandscapeMenu : public ::testing::TestWithParam<Window> {
protected:
    void SetUp() override {
        if (!TextRenderer::FindFont(false)) GTEST_SKIP() << "no font installed";
        Use(GetParam());
        ASSERT_TRUE(game_.RunUntilScene(SceneNames::Menu, 5));
        game_.RunSeconds(1.5);
        menu_ = game_.InScene<MenuSceneCanvas>();
        ASSERT_NE(menu_, nullptr);
    }

    GameHarness game_{{.prefs = {{"FirstInTutorialSaves", R"({"isCompleted":true})"}}}};
    MenuSceneCanvas* menu_ = nullptr;
};

TEST_P(LandscapeMenu, IsAPhonesColumnInTheMiddleWithTheBackdropToTheEdges) {
    const Picture shot = Screenshot::Render(game_.engine().scenes());
    const engine::Rect column = RectOf(menu_->gameObject());
    const engine::Rect safe = SafeRect();
    EXPECT_NEAR(column.center().x, safe.center().x, 1);
    EXPECT_LE(column.width, column.height * 1080 / 1728 + 1);
    EXPECT_LT(column.width, safe.width * 0.75f);
    ExpectMenuLaidOut(menu_->content->gameObject(), column);
    EXPECT_EQ(BackgroundAtTheSides(shot), 0);
    // What the column shows is drawn: the level's name in cocoa, the play button in coral.
    auto& play = *game_.InScene<PlayLevelUI>();
    EXPECT_GT(CountNear(shot, play.levelText->gameObject(), kCocoa, 30), 100);
    EXPECT_GT(CountNear(shot, play.playLevelButton->gameObject(), kCoral, 24),
              RectOf(play.playLevelButton->gameObject()).width *
                  RectOf(play.playLevelButton->gameObject()).height / 2);
}

TEST_P(LandscapeMenu, ItsSettingsWindowIsCentredAndItsDimReachesTheEdges) {
    const Picture before = Screenshot::Render(game_.engine().scenes());
    auto& settings = *game_.InScene<MenuSettingsUI>();
    ASSERT_TRUE(settings.openButton->Click());
    game_.RunSeconds(0.8);
    const Picture shot = Screenshot::Render(game_.engine().scenes());
    const auto* card = settings.windowContent->Find("card");
    ASSERT_NE(card, nullptr);
    EXPECT_NEAR(RectOf(*card).center().x, SafeRect().center().x, 2);
    EXPECT_TRUE(Inside(RectOf(*card), SafeRect()));
    EXPECT_GT(CountNear(shot, *card, kCream, 8), RectOf(*card).width * RectOf(*card).height / 3);
    // Both sides of the window are dimmed, well past the menu's column.
    for (float x : {2.0f, static_cast<float>(shot.width) - 3}) {
        const Rgb was = ColourAt(before, {x, shot.height * 0.5f}),
                  is = ColourAt(shot, {x, shot.height * 0.5f});
        EXPECT_LT(is.r + is.g + is.b, (was.r + was.g + was.b) * 3 / 4) << x;
    }
}

TEST_P(LandscapeMenu, TheClosedDailysWarningCoversNoneOfTheColumnsWidgets) {
    menu_->DailyLevelUI()->ShowLockedWarning();
    game_.RunSeconds(0.4);
    WarningFloatingView* warning = nullptr;
    for (auto* view : game_.Persistent<WarningFloatingView>())
        if (view->gameObject().activeInHierarchy()) warning = view;
    ASSERT_NE(warning, nullptr);
    const engine::Rect at = RectOf(warning->gameObject());
    EXPECT_TRUE(
        Inside(at, {0, 0, static_cast<float>(GetParam().size.x), static_cast<float>(GetParam().size.y)}));
    for (const auto& path : kMenuWidgets)
        EXPECT_FALSE(Overlap(at, RectOf(*menu_->content->gameObject().Find(path)))) << path;
    const Picture shot = Screenshot::Render(game_.engine().scenes());
    EXPECT_GT(CountNear(shot, warning->warningText->gameObject(), kCream, 40), 100);
}

INSTANTIATE_TEST_SUITE_P(Windows, LandscapeMenu, kWindows, Name);

// One game, its window resized at run time: each size lays the menu out anew.
TEST(LandscapeMenuLayout, NothingOverlapsAtAnySizeAndAfterEveryResize) {
    GameHarness game({.prefs = {{"FirstInTutorialSaves", R"({"isCompleted":true})"}}});
    ASSERT_TRUE(game.RunUntilScene(SceneNames::Menu, 5));
    game.RunSeconds(1.5);
    auto& menu = *game.InScene<MenuSceneCanvas>();
    const glm::ivec2 sizes[] = {{720, 1280}, {1080, 1920}, {1440, 2560}, {1080, 2340}, {1000, 1000},
                                {1280, 720}, {1920, 1080}, {2560, 1440}, {2340, 1080}};
    for (bool insets : {false, true}) {
        for (const auto size : sizes) {
            SCOPED_TRACE(::testing::Message() << size.x << "x" << size.y << (insets ? " with insets" : ""));
            Use({size, insets});
            game.Step();
            ExpectMenuLaidOut(menu.content->gameObject(), RectOf(menu.gameObject()));
        }
    }
}

class LandscapeLevel : public ::testing::TestWithParam<Window> {
protected:
    void SetUp() override {
        if (!TextRenderer::FindFont(false)) GTEST_SKIP() << "no font installed";
    }
    void TearDown() override { LevelArtHooks::Remove(); }

    static GameHarness::Options Options(bool leftHanded = false) {
        GameHarness::Options options;
        options.skipTutorial = true;
        options.prefs.push_back({"LostAnimationSaves", R"({"isShowed":true})"});
        if (leftHanded) options.prefs.push_back({AccessibilityManager::kSaveKey, R"({"leftHanded":true})"});
        return options;
    }
    // A game starts afresh, on the phone's screen: the painter and the window come after it.
    void Start(GameHarness& game) {
        LevelArtHooks::Install();
        Use(GetParam());
        game.engine().scenes().SetThreadedPreparation(false);
        ASSERT_TRUE(game.RunUntilLevelStarted());
        game.RunSeconds(1);
    }
    static Picture Shot(GameHarness& game) { return Screenshot::Render(game.engine().scenes()); }

    // The HUD at the safe area's top corners, `left` at its left edge and `right` at its right
    // one, each within a twentieth of the width; and its cards and gear drawn.
    static void ExpectAtTheCorners(const Picture& shot, const engine::GameObject& canvas, const char* left,
                                   const char* right) {
        const engine::Rect safe = SafeRect();
        const float near = safe.width / 20;
        const auto* l = canvas.Find(left);
        const auto* r = canvas.Find(right);
        ASSERT_TRUE(l && r);
        EXPECT_LT(RectOf(*l).x - safe.x, near);
        EXPECT_LT(safe.x + safe.width - (RectOf(*r).x + RectOf(*r).width), near);
        for (const char* name : {"LifeUI", "GoalUI", "openButtonContent"}) {
            const auto* widget = canvas.Find(name);
            ASSERT_NE(widget, nullptr) << name;
            EXPECT_GT(RectOf(*widget).y, safe.y + safe.height * 0.75f) << name;
            EXPECT_TRUE(Inside(RectOf(*widget), safe)) << name;
            const bool gear = std::string(name) == "openButtonContent";
            EXPECT_GT(CountNear(shot, *widget, gear ? kCoral : kCream, gear ? 30 : 8), 100) << name;
        }
    }
};

TEST_P(LandscapeLevel, TheViewFillsTheWindowAtTheStartAndZoomedInWithTheHudAtItsEdges) {
    GameHarness game(Options());
    Start(game);
    const Picture start = Shot(game);
    EXPECT_EQ(BackgroundAtTheSides(start), 0);
    ExpectAtTheCorners(start, game.InScene<GameplayLevelCanvas>()->gameObject(), "openButtonContent",
                       "GoalUI");

    auto& camera = *game.InScene<GameplayLevelCameraController>();
    camera.SetZoomNormalized(0, 0.2f);
    game.RunSeconds(1);
    EXPECT_FLOAT_EQ(camera.CurrentSize(), camera.WindowLensRange().x);
    EXPECT_EQ(BackgroundAtTheSides(Shot(game)), 0);
    // The closest view is far narrower than the widest: the zoom range still spans something.
    EXPECT_LT(camera.MainCamera()->HalfWidth() * 1.4f, camera.ViewSizeRange().y * engine::Camera::aspect());
}

TEST_P(LandscapeLevel, TheMirroredHudChangesCornersAtTheWindowsEdges) {
    GameHarness game(Options(true));
    Start(game);
    ExpectAtTheCorners(Shot(game), game.InScene<GameplayLevelCanvas>()->gameObject(), "GoalUI",
                       "openButtonContent");
}

TEST_P(LandscapeLevel, TheSettingsWindowAndTheWinScreenAreWholeAndCentred) {
    GameHarness game(Options());
    Start(game);
    auto& canvas = *game.InScene<GameplayLevelCanvas>();
    auto& settings = *game.InScene<GameplaySettingsUI>();
    settings.ShowWindow();
    game.RunSeconds(0.6);
    const Picture window = Shot(game);
    const auto& home = settings.homeButton->gameObject();
    EXPECT_NEAR(RectOf(home).center().x, SafeRect().center().x, 2);
    EXPECT_TRUE(Inside(RectOf(home), SafeRect()));
    EXPECT_GT(CountNear(window, home, kCoral, 30), RectOf(home).width * RectOf(home).height / 3);
    settings.HideWindow();
    game.RunSeconds(0.6);

    auto& win = *canvas.WinUI();
    win.Show();
    game.RunSeconds(0.6);
    const Picture won = Shot(game);
    const auto* title = win.content->Find("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(RectOf(*title).center().x, SafeRect().center().x, 2);
    EXPECT_GT(CountNear(won, *title, kCocoa, 30), 300);
    // The win screen's cream reaches both sides of the window.
    for (float x : {won.width * 0.02f, won.width * 0.98f})
        EXPECT_TRUE(Near(ColourAt(won, {x, won.height * 0.5f}), kCream, 40)) << x;
    for (const auto* button : win.content->GetComponentsInChildren<engine::Button>())
        if (button->gameObject().activeInHierarchy())
            EXPECT_TRUE(Inside(RectOf(button->gameObject()), SafeRect())) << button->gameObject().name();
}

INSTANTIATE_TEST_SUITE_P(Windows, LandscapeLevel, kWindows, Name);

}  // namespace
}  // namespace catnook::frontend::test

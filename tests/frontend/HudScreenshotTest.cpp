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
#include "tests/support/GameHarness.h"

namespace catnook::frontend::test {
namespace {

using catnook::testing::GameHarness;

struct Rgb {
    int r, g, b;
};

constexpr Rgb kCream{255, 250, 240};
constexpr Rgb kCocoa{89, 59, 46};
constexpr Rgb kOrange{245, 158, 71};
constexpr Rgb kFirstGoalColour{0xBC, 0x7B, 0x24};
constexpr Rgb kSecondGoalColour{0x8C, 0x52, 0x0B};

Rgb ColourAt(const Picture& p, glm::vec2 screen) {
    const std::uint32_t v = p.At(static_cast<int>(screen.x), p.height - 1 - static_cast<int>(screen.y));
    return {static_cast<int>((v >> 16) & 0xff), static_cast<int>((v >> 8) & 0xff),
            static_cast<int>(v & 0xff)};
}

bool Near(Rgb a, Rgb b, int tolerance = 16) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Pixels of about the colour inside the object's rectangle.
int Count(const Picture& shot, const engine::GameObject& object, Rgb colour, int tolerance = 16) {
    const engine::Rect r = engine::UIRaycast::ScreenRect(object);
    int n = 0;
    for (float y = r.y + 1; y < r.y + r.height - 1; y += 1)
        for (float x = r.x + 1; x < r.x + r.width - 1; x += 1)
            if (Near(ColourAt(shot, {x, y}), colour, tolerance)) ++n;
    return n;
}

glm::vec2 Centre(const engine::GameObject& object) {
    return engine::UIRaycast::ScreenRect(object).center();
}

class HudScreenshot : public ::testing::TestWithParam<glm::ivec2> {
protected:
    void SetUp() override {
        if (!TextRenderer::FindFont(false)) GTEST_SKIP() << "no font installed";
        LevelArtHooks::Install();
        game_.engine().scenes().SetThreadedPreparation(false);
        ASSERT_TRUE(game_.RunUntilLevelStarted());
        engine::Screen::SetSize(GetParam().x, GetParam().y);
        game_.RunSeconds(3);
    }
    void TearDown() override { LevelArtHooks::Remove(); }

    Picture Shot() { return Screenshot::Render(game_.engine().scenes()); }
    void Miss() {
        game_.Tap({static_cast<float>(GetParam().x) * 0.5f, static_cast<float>(GetParam().y) * 0.55f});
    }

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
    EXPECT_GT(Count(shot, goal.counterText->gameObject(), kFirstGoalColour, 24), 20);
    EXPECT_GT(Count(shot, goal.counterText->gameObject(), kSecondGoalColour, 24), 20);
    // The orange hint button (its edge, beside the bulb) carries its cocoa count badge.
    const float scale = engine::UIRaycast::ScaleOf(*hint.content);
    EXPECT_TRUE(
        Near(ColourAt(shot, Centre(hint.hintButton->gameObject()) + glm::vec2{-66, 0} * scale), kOrange, 30));
    EXPECT_GT(Count(shot, *hint.hintCountContent, kCocoa, 20), 50);
    // Everything of the HUD sits in the top fifth of the screen.
    const engine::Rect band = engine::UIRaycast::ScreenRect(*hint.content);
    EXPECT_GT(band.y, GetParam().y * 0.8f);
}

TEST_P(HudScreenshot, AMissShowsItsCrossAtTheTap) {
    Miss();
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
    EXPECT_GT(Count(shot, *settings.musicView->gameObject().Find("switch"), kOrange, 24), 200);  // on
    const float scale = engine::UIRaycast::ScaleOf(settings.homeButton->gameObject());
    EXPECT_TRUE(Near(ColourAt(shot, Centre(settings.homeButton->gameObject()) + glm::vec2{-230, 0} * scale),
                     kOrange, 30));
    EXPECT_GT(Count(shot, settings.homeButton->gameObject(), kCream, 30), 50);  // its caption
}

TEST_P(HudScreenshot, TheFailScreenShowsTitleRevivesBadgeAndTheNoAdsWarning) {
    auto& fail = *game_.InScene<FailUI>();
    fail.Show();
    game_.RunSeconds(0.5);
    game_.Project<AdsManager>()->ShowRewarded("rew_revive", {});
    game_.RunSeconds(0.5);
    const Picture shot = Shot();
    auto* title = fail.content->Find("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_GT(Count(shot, *title, kCream, 30), 200);
    auto* badge = fail.watchRVButton->gameObject().Find("adBadge");
    ASSERT_NE(badge, nullptr);
    EXPECT_GT(Count(shot, *badge, kCream, 30), 50);
    WarningFloatingView* warning = nullptr;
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
    EXPECT_TRUE(Near(ColourAt(shot, {GetParam().x * 0.1f, GetParam().y * 0.5f}), {255, 242, 209}, 40));
}

TEST_P(HudScreenshot, TheWandOfferAndAWandInTheSceneAreDrawn) {
    auto& manager = *game_.InScene<MagicWandManager>();
    manager.magicWandOpenAtLevel = 0;
    manager.magicWandShowWhenNotFounded = 0;
    manager.magicWandMinMaxFindCount = {0, 1};
    MagicWandManager::statics().currentDelayToShow = 0;
    game_.RunSeconds(1);
    const Picture offer = Shot();
    auto& button = *game_.InScene<MagicWandUI>();
    ASSERT_TRUE(button.content->activeInHierarchy());
    // The orange button with its cream ad badge, and the bar, two thirds full, below it.
    const float scale = engine::UIRaycast::ScaleOf(*button.content);
    EXPECT_TRUE(Near(ColourAt(offer, Centre(button.rvButton->gameObject()) + glm::vec2{-70, 0} * scale),
                     kOrange, 30));
    EXPECT_GT(Count(offer, *button.rvButton->gameObject().Find("adBadge"), kCream, 24), 50);
    const int bar = Count(offer, button.fillBar->gameObject(), kOrange, 30);
    const float full = engine::UIRaycast::ScreenRect(button.fillBar->gameObject()).width *
                       engine::UIRaycast::ScreenRect(button.fillBar->gameObject()).height;
    EXPECT_NEAR(bar / full, 2.0f / 3.0f, 0.15f);

    // A wand shown in the middle of the view is drawn there from its vector art: its gold star.
    constexpr Rgb kStar{0xf6, 0xc3, 0x44};
    const auto* camera = game_.engine()
                             .scenes()
                             .GetActiveScene()
                             ->GetRootGameObjects()
                             .front()
                             ->GetComponentInChildren<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    glm::vec3 middle = camera->transform().position();
    middle.z = 0;
    auto* object = game_.engine().pool().Spawn(MagicWand::kPrefabName, middle, glm::quat(1, 0, 0, 0));
    ASSERT_NE(object, nullptr);
    Features::SimpleAnimation::SimpleAnimationExtensions::SetActiveWithAnimation(
        object->GetComponent<MagicWand>()->gfx);
    game_.RunSeconds(0.5);
    const Picture shot = Shot();
    int before = 0, after = 0;
    const glm::vec2 at = game_.ScreenPointOf(middle);
    for (float y = at.y - 120 * scale; y < at.y + 120 * scale; y += 2)
        for (float x = at.x - 120 * scale; x < at.x + 120 * scale; x += 2) {
            before += Near(ColourAt(offer, {x, y}), kStar, 20);
            after += Near(ColourAt(shot, {x, y}), kStar, 20);
        }
    EXPECT_GT(after, before + 100);
}

INSTANTIATE_TEST_SUITE_P(Screens, HudScreenshot,
                         ::testing::Values(glm::ivec2{1080, 1920}, glm::ivec2{720, 1280}),
                         [](const auto& info) { return std::to_string(info.param.x); });

}  // namespace
}  // namespace catnook::frontend::test

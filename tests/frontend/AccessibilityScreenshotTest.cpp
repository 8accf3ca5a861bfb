// The accessibility options in a running level, as drawn: the page that sets them, the scene's
// brightness and contrast (and the HUD left as it is), the two-tone hint ring, the left-handed
// top band and reduced motion.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRaycast.h"
#include "frontend/sdl/LevelArtHooks.h"
#include "frontend/sdl/SceneGrade.h"
#include "frontend/sdl/Screenshot.h"
#include "frontend/sdl/TextRenderer.h"
#include "frontend/sdl/Theme.h"
#include "game/Systems/AccessibilitySystem/AccessibilityManager.h"
#include "game/Systems/CameraSystem/GameplayLevelCameraController.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/FindSystem/FindPoint.h"
#include "game/UI/GameplayLevelUI/GameplaySettingsUI.h"
#include "game/UI/GameplayLevelUI/GoalUI.h"
#include "game/UI/GameplayLevelUI/HintUI.h"
#include "game/UI/MainMenuScene/AccessibilityPageUI.h"
#include "game/UI/MainMenuScene/SettingsView.h"
#include "kit/Theme/Theme.h"
#include "tests/frontend/PixelSamples.h"
#include "tests/support/GameHarness.h"

namespace catnook::frontend::test {
namespace {

using catnook::testing::GameHarness;

constexpr Rgb kWall{40, 60, 160};
// The HUD's and the windows' colours, from the theme; the HUD's icon buttons are coral.
const Rgb kCream = Bytes(kit::Theme::Current().palette().cream);
const Rgb kButton = Bytes(kit::Theme::Current().palette().coral);
constexpr Rgb kRingColour{Theme::hintOutline.r, Theme::hintOutline.g, Theme::hintOutline.b};

// A flat blue wall with one cat at each side.
LevelLayout Wall() {
    LevelLayout level;
    level.points = {{{-4, 4}, 1.5f, "cat-sitting", "white", 3}, {{5, -3}, 1.5f, "cat-peeking", "black", 3}};
    level.props = {
        {"back", "rect", {0, 0}, {40, 50}, {kWall.r / 255.0f, kWall.g / 255.0f, kWall.b / 255.0f, 1}, 0}};
    return level;
}

glm::vec2 Centre(const engine::GameObject& object) {
    return engine::UIRaycast::ScreenRect(object).center();
}

class AccessibilityScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        LevelArtHooks::Install();
        game_.engine().scenes().SetThreadedPreparation(false);
        ASSERT_TRUE(game_.RunUntilLevelStarted());
        engine::Screen::SetSize(1080, 1920);
        game_.RunSeconds(3);
        options_ = game_.Project<AccessibilityManager>();
        ASSERT_NE(options_, nullptr);
        find_ = game_.InScene<FindManager>();
        ASSERT_NE(find_, nullptr);
    }
    void TearDown() override { LevelArtHooks::Remove(); }

    Picture Shot() { return Screenshot::Render(game_.engine().scenes()); }
    // A point of the bare wall, between the two cats and below the top band.
    glm::vec2 OnTheWall() { return game_.ScreenPointOf(glm::vec3{0.5f, 0.5f, 0}); }
    glm::vec2 Cat(int i, glm::vec2 offset = {0, 0}) {
        return game_.ScreenPointOf(find_->allFindPoints[static_cast<std::size_t>(i)]->transform().position() +
                                   glm::vec3(offset, 0));
    }

    static GameHarness::Options WithLevel() {
        GameHarness::Options options;
        options.firstLevel = Wall();
        options.skipTutorial = true;
        options.prefs.push_back({"LostAnimationSaves", R"({"isShowed":true})"});
        return options;
    }

    GameHarness game_{WithLevel()};
    AccessibilityManager* options_ = nullptr;
    FindManager* find_ = nullptr;
};

// The level's settings window opens on its first page; its button leads to the accessibility
// page, whose controls change the options (stored at once), and back returns. Taps, as a player.
TEST_F(AccessibilityScreenshot, ThePageIsReachedFromTheWindowAndItsControlsSetTheOptions) {
    if (!TextRenderer::FindFont(false)) GTEST_SKIP() << "no font installed";
    auto& settings = *game_.InScene<GameplaySettingsUI>();
    auto& page = *settings.windowContent->GetComponent<AccessibilityPageUI>();
    settings.ShowWindow();
    game_.RunSeconds(0.6);
    ASSERT_TRUE(page.firstPage->activeSelf());
    ASSERT_FALSE(page.page->activeSelf());

    game_.Tap(Centre(page.openButton->gameObject()));
    game_.RunSeconds(0.6);
    ASSERT_TRUE(page.page->activeSelf());
    EXPECT_FALSE(page.firstPage->activeSelf());
    EXPECT_GT(CountNear(Shot(), *page.page, kCream, 8), 1000) << "the page's card is drawn";
    EXPECT_EQ(page.brightness.value->text, "Normal");
    EXPECT_EQ(page.textSize.value->text, "100%");

    game_.Tap(Centre(page.brightness.more->gameObject()));
    game_.Tap(Centre(page.contrast.less->gameObject()));
    game_.Tap(Centre(page.contrast.less->gameObject()));  // already at the bottom step
    game_.Tap(Centre(page.cueView->gameObject()));
    game_.Tap(Centre(page.leftHandedView->gameObject()));
    for (int i = 0; i < 3; ++i) game_.Tap(Centre(page.textSize.more->gameObject()));  // the last at the top
    game_.Tap(Centre(page.textSize.less->gameObject()));
    game_.RunSeconds(0.5);
    const auto& data = AccessibilityManager::Options();
    EXPECT_EQ(data.brightness, 1);
    EXPECT_EQ(data.contrast, -1);
    EXPECT_FALSE(data.lastCatsCue);
    EXPECT_TRUE(data.leftHanded);
    EXPECT_FALSE(data.reducedMotion);
    EXPECT_EQ(page.brightness.value->text, "Bright");
    EXPECT_EQ(page.contrast.value->text, "Soft");
    EXPECT_EQ(page.textSize.value->text, "125%");
    EXPECT_EQ(data.textSize, 125);
    EXPECT_FLOAT_EQ(engine::Label::TextScale(), 1.25f);
    EXPECT_EQ(
        game_.prefs().GetString(AccessibilityManager::kSaveKey),
        R"({"brightness":1,"contrast":-1,"reducedMotion":false,"outlineTwoTone":false,"leftHanded":true,"lastCatsCue":false,"textSize":125})");

    game_.Tap(Centre(page.backButton->gameObject()));
    game_.RunSeconds(0.6);
    EXPECT_TRUE(page.firstPage->activeSelf());
    EXPECT_FALSE(page.page->activeSelf());

    // Closed on the second page, the window opens on the first again.
    page.ShowPage(true);
    settings.HideWindow();
    game_.RunSeconds(0.6);
    settings.ShowWindow();
    game_.RunSeconds(0.6);
    EXPECT_TRUE(page.firstPage->activeSelf());
    EXPECT_FALSE(page.page->activeSelf());
}

// Each step of brightness and contrast paints the scene's colours through its table, at once;
// the HUD's cream card keeps its colour.
TEST_F(AccessibilityScreenshot, BrightnessAndContrastRepaintTheSceneButNotTheHud) {
    auto& goal = *game_.InScene<GoalUI>();
    const int creamBefore = CountNear(Shot(), *goal.content, kCream, 6);
    ASSERT_GT(creamBefore, 100);
    ASSERT_TRUE(Near(ColourAt(Shot(), OnTheWall()), kWall, 3));
    struct Case {
        int brightness, contrast;
    } cases[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "brightness " << c.brightness << ", contrast " << c.contrast);
        options_->SetBrightness(c.brightness);
        options_->SetContrast(c.contrast);
        game_.Step();
        const Picture shot = Shot();
        const SceneGrade grade(c.brightness, c.contrast);
        const auto channel = [&](int v) {
            return static_cast<int>(grade.Channel(static_cast<std::uint8_t>(v)));
        };
        const Rgb expected{channel(kWall.r), channel(kWall.g), channel(kWall.b)};
        EXPECT_TRUE(Near(ColourAt(shot, OnTheWall()), expected, 3));
        if (c.brightness != 0 || c.contrast != 0) {
            EXPECT_FALSE(Near(ColourAt(shot, OnTheWall()), kWall, 6)) << "the step shows";
        }
        // The card's antialiased edge may blend with the scene under it.
        EXPECT_NEAR(CountNear(shot, *goal.content, kCream, 6), creamBefore, 20);
    }
}

// The two-tone ring draws near-black and white dashes where the coloured ring drew its colour.
TEST_F(AccessibilityScreenshot, TheTwoToneRingReplacesTheColouredOne) {
    find_->allFindPoints[1]->outline->SetActive(true);
    const float ringRadius = 3 * 1.35f / 2 * 0.86f;
    for (bool twoTone : {false, true}) {
        SCOPED_TRACE(twoTone);
        options_->SetOutlineTwoTone(twoTone);
        game_.Step();
        const Picture shot = Shot();
        int coloured = 0, light = 0, dark = 0;
        for (int i = 0; i < 96; ++i) {
            const float a = 2 * 3.14159265f * static_cast<float>(i) / 96;
            const Rgb c = ColourAt(shot, Cat(1, ringRadius * glm::vec2{std::cos(a), std::sin(a)}));
            coloured += Near(c, kRingColour, 40);
            light += Near(c, {255, 255, 255}, 30);
            dark += Near(c, {20, 20, 41}, 30);
        }
        if (twoTone) {
            EXPECT_EQ(coloured, 0);
            EXPECT_GT(light, 20);
            EXPECT_GT(dark, 20);
        } else {
            EXPECT_GT(coloured, 80);
            EXPECT_EQ(dark, 0);
        }
    }
}

// Left-handed, the hint button comes to the left and the settings gear goes right, as drawn;
// turned off, each is back where it was.
TEST_F(AccessibilityScreenshot, TheLeftHandedBandSwapsTheHintAndSettingsSides) {
    auto& hint = *game_.InScene<HintUI>();
    auto& settings = *game_.InScene<GameplaySettingsUI>();
    const glm::vec2 hintAt = Centre(*hint.content);
    const glm::vec2 gearAt = Centre(*settings.buttonContent);
    ASSERT_GT(hintAt.x, 540);
    ASSERT_LT(gearAt.x, 540);

    options_->SetLeftHanded(true);
    game_.Step();
    const glm::vec2 hintLeft = Centre(*hint.content);
    EXPECT_NEAR(hintLeft.x, 1080 - hintAt.x, 1);
    EXPECT_NEAR(hintLeft.y, hintAt.y, 1);
    EXPECT_NEAR(Centre(*settings.buttonContent).x, 1080 - gearAt.x, 1);
    const float scale = engine::UIRaycast::ScaleOf(*hint.content);
    const Picture shot = Shot();
    EXPECT_TRUE(Near(ColourAt(shot, hintLeft + glm::vec2{-66, 0} * scale), kButton, 30)) << "drawn there";
    EXPECT_FALSE(Near(ColourAt(shot, hintAt + glm::vec2{-66, 0} * scale), kButton, 30))
        << "gone from the right";
    // The hint button answers taps where it is drawn.
    int clicks = 0;
    auto clicked = hint.hintButton->onClick.Subscribe([&] { ++clicks; });
    game_.Tap(Centre(hint.hintButton->gameObject()));
    EXPECT_EQ(clicks, 1);

    options_->SetLeftHanded(false);
    game_.Step();
    EXPECT_NEAR(Centre(*hint.content).x, hintAt.x, 0.01);
    EXPECT_NEAR(Centre(*settings.buttonContent).x, gearAt.x, 0.01);
}

// Reduced motion: the gear's press does not punch, the window's card appears at its full size (no
// pop), and a camera glide asked for 0.8 s ends within 0.2 s; without it, each moves as made.
TEST_F(AccessibilityScreenshot, ReducedMotionDropsThePopAndShortensTheGlide) {
    auto& settings = *game_.InScene<GameplaySettingsUI>();
    auto& card = *settings.windowContent->Find("card");
    auto* camera = game_.InScene<GameplayLevelCameraController>();
    ASSERT_NE(camera, nullptr);
    for (bool reduced : {false, true}) {
        SCOPED_TRACE(reduced);
        options_->SetReducedMotion(reduced);
        ASSERT_TRUE(settings.openButton->Click());
        game_.Step(3);
        const float pressed = settings.openButton->transform().localScale.x;
        const float scale = card.transform().localScale.x;
        if (reduced) {
            EXPECT_FLOAT_EQ(pressed, 1.0f);
            EXPECT_FLOAT_EQ(scale, 1.0f);
        } else {
            EXPECT_LT(pressed, 0.99f);
            EXPECT_LT(scale, 0.99f);
        }
        settings.HideWindowImmediately();
        game_.RunSeconds(0.5);

        const glm::vec3 to = camera->MainCamera()->transform().position() + glm::vec3{3, 0, 0};
        bool arrived = false;
        camera->LookAt(to, 0.8f, [&] { arrived = true; });
        game_.RunSeconds(0.25);
        EXPECT_EQ(arrived, reduced);
        game_.RunSeconds(1);
        EXPECT_TRUE(arrived);
    }
}

// Reduced motion: a find's burst throws fewer sparks.
TEST_F(AccessibilityScreenshot, ReducedMotionThrowsFewerSparks) {
    int sparks[2] = {0, 0};
    for (int reduced = 0; reduced < 2; ++reduced) {
        SCOPED_TRACE(reduced);
        options_->SetReducedMotion(reduced == 1);
        const glm::vec2 at = Cat(reduced);
        find_->CompletePoint(find_->allFindPoints[static_cast<std::size_t>(reduced)]);
        game_.Step(6);
        const Picture shot = Shot();
        for (float y = at.y - 300; y < at.y + 300; y += 2)
            for (float x = at.x - 300; x < at.x + 300; x += 2) {
                const Rgb c = ColourAt(shot, {x, y});
                sparks[reduced] += Near(c, {246, 158, 71}, 30) || Near(c, {255, 214, 102}, 30);
            }
        game_.RunSeconds(1);
    }
    EXPECT_GT(sparks[0], 0);
    EXPECT_LT(sparks[1], sparks[0] * 0.6);
}

}  // namespace
}  // namespace catnook::frontend::test

// Every screen with the largest text size, at both phone sizes, read from screenshots: each
// label's ink is what its drawing adds to the screen (a shot with it alone of the screen's labels
// against a shot with none of them). That ink stays inside the label's box and inside the panel
// it sits on, covers none of the icons and bars beside it, and no two labels' ink meet.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRaycast.h"
#include "frontend/sdl/LevelArtHooks.h"
#include "frontend/sdl/Screenshot.h"
#include "frontend/sdl/TextRenderer.h"
#include "game/Scenes/GameBoot.h"
#include "game/Systems/AccessibilitySystem/AccessibilityManager.h"
#include "game/UI/BootSceneUI/LoadingUI.h"
#include "game/UI/MainMenuScene/AccessibilityPageUI.h"
#include "game/UI/MainMenuScene/MenuSceneCanvas.h"
#include "game/UI/MainMenuScene/MenuSettingsUI.h"
#include "game/UI/MainMenuScene/PlayLevelUI.h"
#include "kit/Theme/Theme.h"
#include "tests/frontend/GameScreens.h"
#include "tests/frontend/PixelSamples.h"

namespace catnook::frontend::test {
namespace {

using catnook::testing::GameHarness;

constexpr const char* kLargestText = R"({"textSize":150})";

// Whether a pixel changed by more than an edge's faint blend.
bool Differs(std::uint32_t a, std::uint32_t b) {
    for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) > 24)
            return true;
    return false;
}

bool Shown(const engine::GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    for (const auto* o = &object; o; o = o->parent())
        if (const auto* group = o->GetComponent<engine::CanvasGroup>(); group && group->alpha < 0.99f)
            return false;
    return true;
}

// A drawn face: an image shown in a colour that is not almost clear.
const engine::Image* Face(const engine::GameObject& object) {
    const auto* image = object.GetComponent<engine::Image>();
    return image && image->enabled() && image->color.a > 0.5f ? image : nullptr;
}

// The rectangle a label's text must keep to: the nearest face it sits on, else the screen.
engine::Rect PanelOf(const engine::Label& label, const engine::Rect& screen) {
    for (const auto* o = &label.gameObject(); o; o = o->parent())
        if (Face(*o)) return engine::UIRaycast::ScreenRect(*o);
    return screen;
}

bool IsAncestor(const engine::GameObject& ancestor, const engine::GameObject& object) {
    for (const auto* o = &object; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

bool Contains(const engine::Rect& r, float x, float y, float margin) {
    return x >= r.x - margin && x < r.x + r.width + margin && y >= r.y - margin &&
           y < r.y + r.height + margin;
}

class LargeTextScreenshot : public ::testing::TestWithParam<glm::ivec2> {
protected:
    void SetUp() override {
        if (!TextRenderer::FindFont(false)) GTEST_SKIP() << "no font installed";
        LevelArtHooks::Install();
    }
    // After each game is made: the one before it put the screen back to its default size.
    void PhoneSize() { engine::Screen::SetSize(GetParam().x, GetParam().y); }
    void TearDown() override { LevelArtHooks::Remove(); }

    void Check(GameHarness& game, const GameScreen& screen) {
        SCOPED_TRACE(screen.name);
        ASSERT_FLOAT_EQ(engine::Label::TextScale(), 1.5f);
        const engine::GameObject* root = screen.open(game);
        ASSERT_NE(root, nullptr);
        game.RunSeconds(screen.settle);

        std::vector<engine::Label*> labels;
        for (auto* label : root->GetComponentsInChildren<engine::Label>())
            if (!label->text.empty() && label->enabled() && label->color.a > 0.5f &&
                Shown(label->gameObject()))
                labels.push_back(label);
        ASSERT_FALSE(labels.empty()) << "a screen with nothing to read";
        // The faces a label could cover: shown images on the screen that it does not sit on.
        std::vector<const engine::GameObject*> faces;
        for (const auto* image : root->GetComponentsInChildren<engine::Image>())
            if (Face(image->gameObject()) && Shown(image->gameObject()))
                faces.push_back(&image->gameObject());

        ASSERT_EQ(engine::Screen::width(), GetParam().x);
        const int w = GetParam().x, h = GetParam().y;
        const engine::Rect screenRect{0, 0, static_cast<float>(w), static_cast<float>(h)};
        // Antialiased edges and accents may reach a little past the line box.
        const float margin = 3.0f * static_cast<float>(w) / 1080.0f + 1;
        auto render = [&] { return Screenshot::Render(game.engine().scenes()); };
        for (auto* label : labels) label->SetEnabled(false);
        const Picture bare = render();
        // Which label's ink each pixel holds, -1 for none.
        std::vector<int> owner(bare.pixels.size(), -1);
        int grown = 0;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            engine::Label& label = *labels[i];
            label.SetEnabled(true);
            const Picture shot = render();
            label.SetEnabled(false);
            const std::string what = label.gameObject().name() + " \"" + label.text + "\"";
            const engine::Rect box = engine::UIRaycast::ScreenRect(label.gameObject());
            const engine::Rect panel = PanelOf(label, screenRect);
            std::vector<const engine::GameObject*> beside;
            for (const auto* face : faces) {
                const engine::Rect r = engine::UIRaycast::ScreenRect(*face);
                // Icons and bars inside the label's panel, not the panel or anything it sits on.
                if (!IsAncestor(*face, label.gameObject()) &&
                    r.width * r.height < panel.width * panel.height && Contains(panel, r.x, r.y, 0) &&
                    Contains(panel, r.x + r.width, r.y + r.height, 0))
                    beside.push_back(face);
            }
            int ink = 0, outOfBox = 0, outOfPanel = 0, overlapped = 0;
            std::string covered;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                                           static_cast<std::size_t>(x);
                    if (!Differs(shot.pixels[at], bare.pixels[at])) continue;
                    ++ink;
                    // Screen positions count from the bottom.
                    const float sx = static_cast<float>(x) + 0.5f, sy = static_cast<float>(h - 1 - y) + 0.5f;
                    if (!Contains(box, sx, sy, margin)) ++outOfBox;
                    if (!Contains(panel, sx, sy, 0)) ++outOfPanel;
                    if (owner[at] >= 0) {
                        ++overlapped;
                        covered = labels[static_cast<std::size_t>(owner[at])]->gameObject().name();
                    }
                    owner[at] = static_cast<int>(i);
                    for (const auto* face : beside) {
                        const engine::Rect r = engine::UIRaycast::ScreenRect(*face);
                        // Inside the icon, clear of its transparent margin.
                        if (Contains(r, sx, sy, -0.1f * std::min(r.width, r.height)) &&
                            covered.find(face->name()) == std::string::npos)
                            covered += " icon " + face->name();
                    }
                }
            EXPECT_GT(ink, 0) << what << " draws nothing";
            EXPECT_EQ(outOfBox, 0) << what << " spills out of its box";
            EXPECT_EQ(outOfPanel, 0) << what << " spills out of its panel";
            EXPECT_EQ(overlapped, 0) << what << " meets the text of " << covered;
            EXPECT_EQ(covered.find(" icon "), std::string::npos) << what << " covers" << covered;
            const float scale = engine::UIRaycast::ScaleOf(label.gameObject());
            if (label.Layout({box.width / scale, box.height / scale}).fontSize > label.fontSize * 1.1f)
                ++grown;
        }
        for (auto* label : labels) label->SetEnabled(true);
        // The larger size shows: not every label was held back to its designed size by its box.
        EXPECT_GT(grown, 0) << "no text on the screen is larger";
    }
};

const GameScreens::Prefs kLargest{{AccessibilityManager::kSaveKey, kLargestText}};

TEST_P(LargeTextScreenshot, EveryMenuScreenKeepsItsTextInItsPanels) {
    GameScreens::EachMenuScreen(kLargest, GetParam(),
                                [this](GameHarness& game, const GameScreen& screen) { Check(game, screen); });
}

TEST_P(LargeTextScreenshot, EveryLevelScreenKeepsItsTextInItsPanels) {
    GameScreens::EachLevelScreen(
        kLargest, GetParam(), [this](GameHarness& game, const GameScreen& screen) { Check(game, screen); });
}

TEST_P(LargeTextScreenshot, TheDailyLevelsTimeAndTimeUpScreenKeepTheirText) {
    GameScreens::DailyScreens(kLargest, GetParam(),
                              [this](GameHarness& game, const GameScreen& screen) { Check(game, screen); });
}

TEST_P(LargeTextScreenshot, TheBootScreensNameKeepsToTheScreen) {
    GameHarness game({.prefs = kLargest});
    PhoneSize();
    game.RunSeconds(0.5);
    ASSERT_EQ(game.ActiveSceneName(), SceneNames::Boot);
    Check(game, {"boot", [](GameHarness& g) { return g.InScene<LoadingUI>()->content; }, 0.0});
}

// A step on the accessibility page shows at once, with no restart: on the page, and on the menu
// under it once the window closes.
TEST(LargerText, AStepOnTheAccessibilityPageEnlargesTheMenusTextAtOnce) {
    if (!TextRenderer::FindFont(false)) GTEST_SKIP() << "no font installed";
    GameHarness game({.prefs = {{"FirstInTutorialSaves", R"({"isCompleted":true})"}}});
    engine::Screen::SetSize(1080, 1920);
    ASSERT_TRUE(game.RunUntilScene(SceneNames::Menu, 5));
    game.RunSeconds(1.5);
    auto centre = [](const engine::GameObject& o) { return engine::UIRaycast::ScreenRect(o).center(); };
    auto& canvas = *game.InScene<MenuSceneCanvas>();
    const engine::GameObject& level = canvas.PlayLevelUI()->levelText->gameObject();
    const Rgb cocoa = Bytes(kit::Theme::Current().palette().cocoa);
    const int before = CountNear(Screenshot::Render(game.engine().scenes()), level, cocoa, 30);
    ASSERT_GT(before, 500) << "the level's number is drawn";

    auto& settings = *canvas.MenuSettingsUI();
    auto& page = *settings.windowContent->GetComponent<AccessibilityPageUI>();
    game.Tap(centre(settings.openButton->gameObject()));
    game.RunSeconds(0.8);
    game.Tap(centre(page.openButton->gameObject()));
    game.RunSeconds(0.6);
    const engine::GameObject& value = page.textSize.value->gameObject();
    const int valueBefore = CountNear(Screenshot::Render(game.engine().scenes()), value, cocoa, 30);
    game.Tap(centre(page.textSize.more->gameObject()));
    game.Tap(centre(page.textSize.more->gameObject()));
    game.RunSeconds(0.3);
    EXPECT_EQ(page.textSize.value->text, "150%");
    EXPECT_GT(CountNear(Screenshot::Render(game.engine().scenes()), value, cocoa, 30), valueBefore * 1.2);

    game.Tap(centre(page.backButton->gameObject()));
    game.RunSeconds(0.3);
    game.Tap(centre(settings.closeButton->gameObject()));
    game.RunSeconds(1);
    ASSERT_FALSE(settings.windowContent->activeInHierarchy());
    // As much larger as its box lets it grow: a quarter larger each way is half as much ink again.
    EXPECT_GT(CountNear(Screenshot::Render(game.engine().scenes()), level, cocoa, 30), before * 1.4);
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, LargeTextScreenshot,
                         ::testing::Values(glm::ivec2{1080, 1920}, glm::ivec2{720, 1280}),
                         [](const auto& info) { return std::to_string(info.param.x); });

}  // namespace
}  // namespace catnook::frontend::test

// Screenshots of a real level run: the painted art and the HUD appear where the layout and the
// camera put them. Pixel samples, not golden images, so the painting can change freely.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRaycast.h"
#include "frontend/sdl/LevelArtHooks.h"
#include "frontend/sdl/Renderer.h"
#include "frontend/sdl/Screenshot.h"
#include "frontend/sdl/TextRenderer.h"
#include "frontend/sdl/Theme.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/FindSystem/FindPoint.h"
#include "game/UI/Global/Floating/InfoFloatingView.h"
#include "game/UI/LevelCanvasVariableHolder.h"
#include "tests/frontend/PixelSamples.h"
#include "tests/support/GameHarness.h"

namespace catnook::frontend::test {
namespace {

using catnook::testing::GameHarness;

constexpr Rgb kWall{40, 60, 160};
constexpr Rgb kHedge{200, 30, 30};

// A flat blue backdrop, two cats, and a red hedge hiding the lower half of the second.
LevelLayout TwoCatsOnAWall() {
    LevelLayout level;
    level.points = {{{-4, 4}, 1.5f, "cat-sitting", "white", 3}, {{5, -3}, 1.5f, "cat-peeking", "black", 3}};
    level.props = {
        {"back", "rect", {0, 0}, {40, 50}, {kWall.r / 255.0f, kWall.g / 255.0f, kWall.b / 255.0f, 1}, 0},
        {"front",
         "rect",
         {5, -4.5f},
         {4, 3},
         {kHedge.r / 255.0f, kHedge.g / 255.0f, kHedge.b / 255.0f, 1},
         0}};
    return level;
}

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        LevelArtHooks::Install();
        game_.engine().scenes().SetThreadedPreparation(false);
        ASSERT_TRUE(game_.RunUntilLevelStarted());
        // Let the intro zoom settle.
        game_.RunSeconds(3);
        find_ = game_.InScene<FindManager>();
        ASSERT_NE(find_, nullptr);
        ASSERT_EQ(find_->allFindPoints.size(), 2u);
    }
    void TearDown() override { LevelArtHooks::Remove(); }

    glm::vec2 Cat(int i, glm::vec2 offset = {0, 0}) {
        return game_.ScreenPointOf(find_->allFindPoints[static_cast<std::size_t>(i)]->transform().position() +
                                   glm::vec3(offset, 0));
    }

    static GameHarness::Options WithLevel() {
        GameHarness::Options options;
        options.firstLevel = TwoCatsOnAWall();
        options.skipTutorial = true;
        return options;
    }

    GameHarness game_{WithLevel()};
    FindManager* find_ = nullptr;
};

TEST_F(ScreenshotTest, CatsAndPropsAppearWhereTheCameraShowsThem) {
    const Picture shot = Screenshot::Render(game_.engine().scenes());
    ASSERT_EQ(shot.width, 1080);
    ASSERT_EQ(shot.height, 1920);

    std::set<std::uint32_t> colours(shot.pixels.begin(), shot.pixels.end());
    EXPECT_GT(colours.size(), 50u) << "a blank or flat picture";

    // Away from the cats the backdrop shows; on the hidden half of the second cat, the hedge.
    EXPECT_TRUE(Near(ColourAt(shot, Cat(0, {-6, 0})), kWall));
    EXPECT_TRUE(Near(ColourAt(shot, Cat(1, {0, -1.2f})), kHedge));
    // The cats themselves cover the backdrop: the white cat's head, the black cat's face.
    EXPECT_FALSE(Near(ColourAt(shot, Cat(0, {0, 0.5f})), kWall, 40));
    EXPECT_FALSE(Near(ColourAt(shot, Cat(1, {0, 0.4f})), kWall, 40));
}

TEST_F(ScreenshotTest, FoundCatFadesOutAndLeavesTheBackdrop) {
    const glm::vec2 head = Cat(0, {0, 0.5f});
    ASSERT_FALSE(Near(ColourAt(Screenshot::Render(game_.engine().scenes()), head), kWall, 40));
    game_.Tap(Cat(0));
    ASSERT_EQ(find_->FindedCount(), 1);
    game_.RunSeconds(3);
    EXPECT_TRUE(Near(ColourAt(Screenshot::Render(game_.engine().scenes()), head), kWall));
}

// A window's renderer keeps a find's burst from frame to frame: warm sparks spread around the
// cat on the blue wall, and are gone once their moment has passed.
TEST_F(ScreenshotTest, AFindBurstsIntoWarmSparksThatSpreadAndGo) {
    const int width = engine::Screen::width(), height = engine::Screen::height();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(software, nullptr);
    int counts[3] = {};
    {
        Renderer renderer(software, false);
        const glm::vec2 low = Cat(0, {-3, -3}), high = Cat(0, {3, 3});
        auto sparks = [&] {
            renderer.Draw(game_.engine().scenes());
            SDL_RenderPresent(software);
            Picture shot{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
            for (int y = 0; y < height; ++y)
                std::memcpy(&shot.pixels[static_cast<std::size_t>(y) * width],
                            static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch,
                            static_cast<std::size_t>(width) * 4);
            int warm = 0;
            for (float y = std::max(0.0f, low.y); y < std::min<float>(height, high.y); y += 1)
                for (float x = std::max(0.0f, low.x); x < std::min<float>(width, high.x); x += 1) {
                    const Rgb c = ColourAt(shot, {x, y});
                    if (Near(c, {246, 158, 71}, 30) || Near(c, {255, 214, 102}, 30)) ++warm;
                }
            return warm;
        };
        counts[0] = sparks();
        game_.Tap(Cat(0));
        ASSERT_EQ(find_->FindedCount(), 1);
        sparks();  // the frame that meets the burst
        game_.RunSeconds(0.25);
        counts[1] = sparks();
        game_.RunSeconds(1);
        counts[2] = sparks();
    }
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(surface);
    EXPECT_EQ(counts[0], 0);
    EXPECT_GT(counts[1], 40) << "sparks a quarter second after the find";
    EXPECT_EQ(counts[2], 0) << "a second later";
}

TEST_F(ScreenshotTest, HintOutlineRingsItsCatOverTheFrontScenery) {
    const float ringRadius = 3 * 1.35f / 2 * 0.86f;
    const glm::vec2 onRing = Cat(1, {ringRadius, 0});
    ASSERT_FALSE(Near(ColourAt(Screenshot::Render(game_.engine().scenes()), onRing),
                      {Theme::hintOutline.r, Theme::hintOutline.g, Theme::hintOutline.b}, 30));
    find_->allFindPoints[1]->outline->SetActive(true);
    EXPECT_TRUE(Near(ColourAt(Screenshot::Render(game_.engine().scenes()), onRing),
                     {Theme::hintOutline.r, Theme::hintOutline.g, Theme::hintOutline.b}, 30));
}

TEST_F(ScreenshotTest, LivesLabelIsDrawnInItsRectangle) {
    if (!TextRenderer::FindFont(false)) GTEST_SKIP() << "no font installed";
    engine::GameObject* text = nullptr;
    for (auto* root : game_.engine().scenes().GetActiveScene()->GetRootGameObjects())
        if (!text) text = root->Find("GameplayLevelCanvas/LifeUI/lifeText");
    ASSERT_NE(text, nullptr);
    const engine::Rect rect = engine::UIRaycast::ScreenRect(*text);
    const Picture shot = Screenshot::Render(game_.engine().scenes());
    int light = 0;
    for (float y = rect.y; y < rect.y + rect.height; y += 1)
        for (float x = rect.x; x < rect.x + rect.width; x += 1)
            if (Near(ColourAt(shot, {x, y}), {89, 59, 46}, 40)) ++light;
    // The label is cocoa ink on its cream card.
    EXPECT_GT(light, 20);
}

// A software renderer draws the art pre-scaled once the zoom holds still: on the garden (props
// across tile edges) the picture must match the one scaled on the fly, give or take filtering.
TEST(PrescaledArt, MatchesArtScaledOnTheFlyOnPhoneAndWindowScreens) {
    for (glm::ivec2 size : {glm::ivec2{1080, 1920}, glm::ivec2{720, 1280}}) {
        SCOPED_TRACE(size.x);
        GameHarness game;
        LevelArtHooks::Install();
        game.engine().scenes().SetThreadedPreparation(false);
        ASSERT_TRUE(game.RunUntilLevelStarted());
        game.RunSeconds(3);
        engine::Screen::SetSize(size.x, size.y);

        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(software, nullptr);
        Picture first, steady;
        first.width = steady.width = size.x;
        first.height = steady.height = size.y;
        auto copy = [&](Picture& into) {
            SDL_RenderPresent(software);
            const auto* px = static_cast<const std::uint32_t*>(surface->pixels);
            into.pixels.assign(px, px + size.x * size.y);
        };
        {
            Renderer renderer(software, false);
            renderer.Draw(game.engine().scenes());
            copy(first);
            renderer.Draw(game.engine().scenes());
            copy(steady);
        }
        SDL_DestroyRenderer(software);
        SDL_FreeSurface(surface);

        // Filtering moves edges by a pixel: a sample matches when a neighbour of it does.
        auto matches = [&](int x, int y) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = std::clamp(x + dx, 0, size.x - 1), ny = std::clamp(y + dy, 0, size.y - 1);
                    if (Near(ColourAt(first, glm::vec2(nx, ny)), ColourAt(steady, glm::vec2(x, y)), 40))
                        return true;
                }
            return false;
        };
        int differing = 0, samples = 0;
        for (int y = 0; y < size.y; y += 3)
            for (int x = 0; x < size.x; x += 3) {
                ++samples;
                if (!matches(x, y)) ++differing;
            }
        EXPECT_LT(differing, samples / 100) << differing << " of " << samples << " samples differ";
    }
    LevelArtHooks::Remove();
}

// The first-life-lost explanation, drawn: its panel on screen, its text wrapped inside it and
// readable over the mask, and the lives counter lit beside it without covering the text, at the
// phone's size and at the desktop window's.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.width <= outer.x + outer.width + 0.5f &&
           inner.y + inner.height <= outer.y + outer.height + 0.5f;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(LifeLostExplanation, SitsInsideItsPanelBesideTheLitLivesCounter) {
    if (!TextRenderer::FindFont(false)) GTEST_SKIP() << "no font installed";
    for (glm::ivec2 size : {glm::ivec2{1080, 1920}, glm::ivec2{720, 1280}}) {
        SCOPED_TRACE(size.x);
        GameHarness game({.skipTutorial = true});
        ASSERT_TRUE(game.RunUntilLevelStarted());
        engine::Screen::SetSize(size.x, size.y);
        game.RunSeconds(2.5);
        // A tap on the open sky of the first level misses.
        game.Tap({static_cast<float>(size.x) * 0.5f, static_cast<float>(size.y) * 0.55f});
        game.RunSeconds(0.6);

        auto views = game.Persistent<InfoFloatingView>();
        InfoFloatingView* view = nullptr;
        for (auto* v : views)
            if (v->content && v->content->activeInHierarchy()) view = v;
        ASSERT_NE(view, nullptr) << "the explanation is not shown";
        auto* variables = game.InScene<LevelCanvasVariableHolder>();
        ASSERT_NE(variables, nullptr);

        const engine::Rect screen{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
        const engine::Rect panel = engine::UIRaycast::ScreenRect(*view->content);
        const engine::Rect text = engine::UIRaycast::ScreenRect(view->infoText->gameObject());
        const engine::Rect lives = engine::UIRaycast::ScreenRect(*variables->LifeUIContent());
        EXPECT_TRUE(Inside(panel, screen));
        EXPECT_TRUE(Inside(text, panel));
        EXPECT_FALSE(Overlap(lives, text));

        const float scale = engine::UIRaycast::ScaleOf(view->infoText->gameObject());
        const engine::TextLayout& layout = view->infoText->Layout({text.width / scale, text.height / scale});
        EXPECT_TRUE(layout.fits);
        EXPECT_GE(layout.lineCount, 2u) << "the explanation is one line too wide for its panel";

        const Picture shot = Screenshot::Render(game.engine().scenes());
        // The panel reads cream (not dimmed) in its corner, clear of the text.
        EXPECT_TRUE(Near(ColourAt(shot, {panel.x + 20 * scale, panel.y + panel.height - 40 * scale}),
                         {255, 247, 230}, 24));
        // Every laid-out line shows cocoa ink where it was laid out, the first one too.
        for (std::size_t line = 0; line < layout.lineCount; ++line) {
            SCOPED_TRACE(line);
            int ink = 0;
            for (const auto& c : layout.characters) {
                if (c.line != line) continue;
                for (float dx = 0; dx < c.advance; dx += 1)
                    for (float dy = 0; dy < layout.fontSize * 0.6f; dy += 1) {
                        const Rgb px = ColourAt(shot, {text.x + (c.position.x + dx) * scale,
                                                       text.y + (c.position.y + dy) * scale});
                        if (px.r < 150 && px.g < 120) ++ink;
                    }
            }
            EXPECT_GT(ink, 30);
        }
        // The lives counter's heart is lit above the mask: coral, not darkened.
        const engine::Rect heart = engine::UIRaycast::ScreenRect(*variables->LifeUIContent()->Find("Icon"));
        EXPECT_TRUE(
            Near(ColourAt(shot, heart.center() + glm::vec2{0, -heart.height * 0.1f}), {239, 111, 94}, 40));
    }
}

}  // namespace
}  // namespace catnook::frontend::test

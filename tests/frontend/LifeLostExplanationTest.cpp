// The first-life-lost explanation, drawn: its panel on screen, its text wrapped inside it and
// readable over the mask, and the lives counter lit beside it without covering the text, at the
// phone's size and at the desktop window's.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/object/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRaycast.h"
#include "frontend/sdl/Screenshot.h"
#include "frontend/sdl/TextRenderer.h"
#include "game/UI/Global/Floating/InfoFloatingView.h"
#include "game/UI/LevelCanvasVariableHolder.h"
#include "tests/support/GameHarness.h"

namespace catnook::frontend::test {
namespace {

using catnook::testing::GameHarness;

struct Rgb {
    int r, g, b;
};

Rgb ColourAt(const Picture& p, glm::vec2 screen) {
    const std::uint32_t v = p.At(static_cast<int>(screen.x), p.height - 1 - static_cast<int>(screen.y));
    return {static_cast<int>((v >> 16) & 0xff), static_cast<int>((v >> 8) & 0xff),
            static_cast<int>(v & 0xff)};
}

bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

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
        GameHarness game;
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

// One layout on every screen: the canvas scale for phone, window and odd shapes, and element
// rectangles that scale with it.

#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRaycast.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine {
namespace {

TEST(CanvasScaler, MatchesWidthHeightOrTheSmallerFactor) {
    using M = CanvasScaler::Match;
    struct Case {
        glm::vec2 screen;
        M match;
        float scale;
    } cases[] = {
        {{1080, 1920}, M::Smaller, 1},        {{720, 1280}, M::Smaller, 2.0f / 3},
        {{1440, 3120}, M::Smaller, 4.0f / 3},  // a tall phone: width decides
        {{1920, 1080}, M::Smaller, 0.5625f},   // landscape: height decides
        {{1440, 3120}, M::Height, 1.625f},    {{1920, 1080}, M::Width, 16.0f / 9},
    };
    for (const auto& c : cases) {
        CanvasScaler scaler;
        scaler.match = c.match;
        EXPECT_FLOAT_EQ(scaler.ScaleFactor(c.screen), c.scale) << c.screen.x << "x" << c.screen.y;
    }
    CanvasScaler degenerate;
    degenerate.referenceResolution = {0, 1920};
    EXPECT_EQ(degenerate.ScaleFactor({720, 1280}), 1);
}

class CanvasLayoutTest : public testing::EngineTest {
protected:
    CanvasLayoutTest() {
        engine.registry().Register("ui", [](Scene&) {});
        engine.scenes().LoadScene("ui");
        Step();
    }
    ~CanvasLayoutTest() override { Screen::Reset(); }
};

TEST_F(CanvasLayoutTest, ElementsKeepTheirPlaceInTheLayoutOnEveryScreen) {
    auto& canvas = GameObject::CreateUI("canvas");
    canvas.AddComponent<Canvas>();
    // A 260 x 110 panel 40 units from the top left corner, with a child filling its right half.
    auto& panel = GameObject::CreateUI("panel", &canvas);
    auto* r = panel.rectTransform();
    r->anchorMin = r->anchorMax = r->pivot = {0, 1};
    r->anchoredPosition = {40, -40};
    r->sizeDelta = {260, 110};
    auto& half = GameObject::CreateUI("half", &panel);
    half.rectTransform()->anchorMin = {0.5f, 0};
    half.rectTransform()->anchorMax = {1, 1};
    half.rectTransform()->sizeDelta = {0, 0};

    for (glm::ivec2 size : {glm::ivec2{1080, 1920}, glm::ivec2{720, 1280}, glm::ivec2{1440, 3120}}) {
        Screen::SetSize(size.x, size.y);
        const float s = static_cast<float>(size.x) / 1080;
        const Rect p = UIRaycast::ScreenRect(panel);
        EXPECT_FLOAT_EQ(p.x, 40 * s);
        EXPECT_FLOAT_EQ(p.y + p.height, static_cast<float>(size.y) - 40 * s);
        EXPECT_FLOAT_EQ(p.width, 260 * s);
        const Rect h = UIRaycast::ScreenRect(half);
        EXPECT_FLOAT_EQ(h.x, p.x + p.width / 2);
        EXPECT_FLOAT_EQ(h.width, p.width / 2);
        EXPECT_FLOAT_EQ(UIRaycast::ScaleOf(half), s);
        // The canvas itself is the whole screen.
        EXPECT_FLOAT_EQ(UIRaycast::ScreenRect(canvas).width, static_cast<float>(size.x));
    }
}

}  // namespace
}  // namespace engine

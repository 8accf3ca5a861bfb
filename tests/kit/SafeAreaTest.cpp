// The safe area: the banner strip's height, the anchors of the safe content, when they are
// recomputed, and the layout and visualizer that apply them.

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRaycast.h"
#include "kit/SafeArea/FullScreenLayout.h"
#include "kit/SafeArea/SafeArea.h"
#include "kit/SafeArea/SafeAreaLayout.h"
#include "kit/SafeArea/SafeAreaVisualizer.h"
#include "kit/SafeArea/SafeColumnLayout.h"
#include "tests/engine/core/EngineFixture.h"

namespace kit_tests {
namespace {

using kit::SafeArea;

// Sets up a pretend screen, from which the tests check the safe area as fractions of the screen
// size with y counted upwards from the bottom. Screen values are shared state, so a test describes
// the device first and then calls Refresh, or steps a frame, before it reads anchors or
// rectangles. The pure calculations, banner height and column, take their input as arguments and
// need no engine. The layout tests measure the resulting screen rectangles in pixels, with half a
// pixel of tolerance.
void Device(int width, int height, float dpi, engine::SafeInsets insets = {}) {
    engine::Screen::SetSize(width, height);
    engine::Screen::SetDpi(dpi);
    engine::Screen::SetSafeInsets(insets);
}

// The scale is dpi / 160 rounded to a whole number, and it multiplies both the height limits and
// the strip. At 2340 and 420 dpi the scale is 3, the height lies between 2160 and 2688, and the
// strip is 72 x 3 = 216. The two half cases expect 128, where a scale of 3 would give 96 in both.
TEST(SafeAreaBanner, HeightFollowsTheDensityBucketAndTheScreenHeight) {
    struct Case {
        int height;
        float dpi;
        int banner;
    } cases[] = {
        {2340, 420, 216},  // 2.625 rounds to 3; above 720 x 3, not above 896 x 3
        {1920, 420, 192},  // not above 720 x 3
        {2700, 420, 288},  // above 896 x 3
        {400, 160, 32},   {401, 160, 64},   {896, 160, 72},
        {897, 160, 96},   {1000, 400, 128},  // 2.5 rounds to the even 2
        {1000, 560, 128},                    // 3.5 rounds to the even 4: 1000 is not above 400 x 4
    };
    for (const auto& c : cases)
        EXPECT_EQ(SafeArea::BannerHeight(c.height, c.dpi), c.banner) << c.height << " at " << c.dpi << " dpi";
}

class SafeAreaAnchors : public engine::testing::EngineTest {};

TEST_F(SafeAreaAnchors, TheBottomEdgeIsRaisedByTheBannerStrip) {
    Device(1080, 2340, 420);
    SafeArea::Refresh();
    EXPECT_FLOAT_EQ(SafeArea::AnchorMin().x, 0);
    EXPECT_FLOAT_EQ(SafeArea::AnchorMin().y, 216.0f / 2340.0f);
    EXPECT_EQ(SafeArea::AnchorMax(), glm::vec2(1, 1));

    // The bottom inset and the banner add up, 50 + 216 = 266 pixels, while the top and right
    // insets are taken off the far edges: 2340 - 100 = 2240 and 1080 - 40 = 1040.
    Device(1080, 2340, 420, {.top = 100, .bottom = 50, .left = 20, .right = 40});
    SafeArea::Refresh();
    EXPECT_FLOAT_EQ(SafeArea::AnchorMin().x, 20.0f / 1080.0f);
    EXPECT_FLOAT_EQ(SafeArea::AnchorMin().y, (50.0f + 216.0f) / 2340.0f);
    EXPECT_FLOAT_EQ(SafeArea::AnchorMax().x, 1040.0f / 1080.0f);
    EXPECT_FLOAT_EQ(SafeArea::AnchorMax().y, 2240.0f / 2340.0f);
}

TEST_F(SafeAreaAnchors, RecomputesOnlyWhenTheDeviceChanges) {
    Device(1080, 2340, 420);
    SafeArea::Refresh();
    // A marker no real device here would produce; finding it intact after the next Refresh proves
    // that nothing was recomputed.
    SafeArea::statics.AnchorMin = {0.5f, 0.5f};  // would be overwritten by a recomputation
    SafeArea::Refresh();
    EXPECT_EQ(SafeArea::AnchorMin(), glm::vec2(0.5f, 0.5f));
    Device(2340, 1080, 420);  // turned to landscape: 1080 is not above 400 x 3
    SafeArea::Refresh();
    EXPECT_FLOAT_EQ(SafeArea::AnchorMin().y, 96.0f / 1080.0f);
    EXPECT_EQ(SafeArea::statics.LastOrientation, engine::ScreenOrientation::Landscape);
    // A zero size could not serve as a divisor for the fractions, so the landscape anchors from
    // the step before must survive.
    Device(0, 0, 420);
    SafeArea::Refresh();
    EXPECT_FLOAT_EQ(SafeArea::AnchorMin().y, 96.0f / 1080.0f) << "an empty screen leaves the anchors";
}

TEST_F(SafeAreaAnchors, ALayoutFitsItsCanvasOnceAndTheVisualizerFollows) {
    Device(1080, 2340, 420, {.top = 100});
    SafeArea::Refresh();
    auto& canvasObject = engine::GameObject::CreateUI("canvas");
    canvasObject.AddComponent<engine::Canvas>();
    canvasObject.AddComponent<kit::SafeAreaLayout>();
    auto& panel = engine::GameObject::CreateUI("panel", &canvasObject);
    // Stretched over its parent, the panel takes the canvas's fitted area, so its screen rectangle
    // shows what the layout did.
    panel.rectTransform()->Stretch();
    Step();
    const engine::Rect area = engine::UIRaycast::ScreenRect(panel);
    EXPECT_NEAR(area.y, 216, 0.5);
    EXPECT_NEAR(area.height, 2340 - 216 - 100, 0.5);
    EXPECT_NEAR(area.width, 1080, 0.5);

    auto& visual = engine::GameObject::CreateUI("visualizer", &canvasObject);
    auto& visualizer = visual.AddComponent<kit::SafeAreaVisualizer>();
    // The loop goes over the addresses of the three pointer fields, so that each field itself
    // receives its new rectangle.
    for (auto** rect : {&visualizer.topPanel, &visualizer.safeAreaPanel, &visualizer.bottomPanel})
        *rect = engine::GameObject::CreateUI("p", &visual).rectTransform();
    // No Refresh call here: the frame alone must bring the new inset into the anchors.
    Device(1080, 2340, 420, {.top = 200});
    Step();
    EXPECT_FLOAT_EQ(visualizer.topPanel->anchorMin.y, 2140.0f / 2340.0f);
    EXPECT_FLOAT_EQ(visualizer.bottomPanel->anchorMax.y, 216.0f / 2340.0f);
    EXPECT_EQ(visualizer.safeAreaPanel->anchorMax, SafeArea::AnchorMax());
    // Still the 2024 pixels fitted with the first inset of 100; following the new inset would give
    // 1924.
    EXPECT_NEAR(engine::UIRaycast::ScreenRect(panel).height, 2340 - 216 - 100, 0.5) << "the layout stays";
}

// The column's width is at most the safe height in pixels times the widest aspect. For 16:9 that
// is 1080 x 0.8 x 0.625 = 540 pixels, or 0.28125 of 1920, half of it on either side of 0.5. With
// the left inset, 500 of 2000 pixels is 0.25, centred on 0.6, the middle of the safe part. An
// aspect of 0 sets no limit, and safe anchors that are all zero stand for the whole screen.
TEST(SafeColumn, IsTheSafeAreaNarrowedToTheWidestShapeAndCentred) {
    using kit::SafeColumnLayout;
    struct Case {
        const char* what;
        glm::vec2 screen, safeMin, safeMax;
        float widest;
        glm::vec2 min, max;
    } cases[] = {
        {"a phone: the whole safe area", {1080, 1920}, {0, 0.1f}, {1, 1}, 0.625f, {0, 0.1f}, {1, 1}},
        {"16:9: a column as wide as the shape",
         {1920, 1080},
         {0, 0.2f},
         {1, 1},
         0.625f,
         {0.5f - 0.140625f, 0.2f},
         {0.5f + 0.140625f, 1}},
        {"insets at one side: centred in the safe part",
         {2000, 1000},
         {0.2f, 0},
         {1, 1},
         0.5f,
         {0.475f, 0},
         {0.725f, 1}},
        {"no widest shape: the whole safe area", {1920, 1080}, {0, 0.2f}, {1, 1}, 0, {0, 0.2f}, {1, 1}},
        {"never computed: the whole screen",
         {1920, 1080},
         {0, 0},
         {0, 0},
         0.5f,
         {0.359375f, 0},
         {0.640625f, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto column = SafeColumnLayout::Column(c.screen, c.safeMin, c.safeMax, c.widest);
        EXPECT_NEAR(column.min.x, c.min.x, 1e-5);
        EXPECT_NEAR(column.min.y, c.min.y, 1e-5);
        EXPECT_NEAR(column.max.x, c.max.x, 1e-5);
        EXPECT_NEAR(column.max.y, c.max.y, 1e-5);
    }
}

TEST_F(SafeAreaAnchors, AColumnAndAFullScreenChildFollowAResizedScreen) {
    Device(1080, 1920, 420);
    auto& canvasObject = engine::GameObject::CreateUI("canvas");
    canvasObject.AddComponent<engine::Canvas>();
    canvasObject.AddComponent<kit::SafeColumnLayout>().widestAspect = 0.625f;
    // A child of the narrowed canvas, so it has to reach beyond its parent to cover the screen.
    auto& dim = engine::GameObject::CreateUI("dim", &canvasObject);
    dim.AddComponent<kit::FullScreenLayout>();
    // The first size is the initial fit; the two after it show that this layout, unlike
    // SafeAreaLayout, fits again on a resize.
    for (const glm::ivec2 size : {glm::ivec2{1080, 1920}, glm::ivec2{1920, 1080}, glm::ivec2{1280, 720}}) {
        SCOPED_TRACE(size.x);
        Device(size.x, size.y, 420);
        Step();
        const float banner = static_cast<float>(SafeArea::BannerHeight(size.y, 420));
        const engine::Rect column = engine::UIRaycast::ScreenRect(canvasObject);
        EXPECT_NEAR(column.y, banner, 0.5);
        // At 1080 x 1920 the banner is 192 and 1728 x 0.625 is exactly the full 1080. At 1920 x
        // 1080 the banner is 96, leaving 984 x 0.625 = 615, and at 1280 x 720 it leaves 624 x
        // 0.625 = 390.
        EXPECT_NEAR(column.width, std::min<float>(size.x, (size.y - banner) * 0.625f), 0.5);
        EXPECT_NEAR(column.center().x, size.x / 2.0f, 0.5);
        const engine::Rect whole = engine::UIRaycast::ScreenRect(dim);
        EXPECT_NEAR(whole.x, 0, 0.5);
        EXPECT_NEAR(whole.y, 0, 0.5);
        EXPECT_NEAR(whole.width, size.x, 0.5);
        EXPECT_NEAR(whole.height, size.y, 0.5);
    }
}

}  // namespace
}  // namespace kit_tests

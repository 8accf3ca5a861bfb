// The safe area: the banner strip's height, the anchors of the safe content, when they are
// recomputed, and the layout and visualizer that apply them.

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRaycast.h"
#include "kit/SafeArea/SafeArea.h"
#include "kit/SafeArea/SafeAreaLayout.h"
#include "kit/SafeArea/SafeAreaVisualizer.h"
#include "tests/engine/core/EngineFixture.h"

namespace kit_tests {
namespace {

using kit::SafeArea;

// Only sets the simulated screen. The anchors change at the next SafeArea::Refresh() or, with a
// layout or visualizer in the scene, a frame step.
void Device(int width, int height, float dpi, engine::SafeInsets insets = {}) {
    engine::Screen::SetSize(width, height);
    engine::Screen::SetDpi(dpi);
    engine::Screen::SetSafeInsets(insets);
}

// The density is dpi / 160, rounded with halves going to the even number. It multiplies both the
// limits 400, 720 and 896 and the strip heights 32, 64, 72 and 96. For 2340 at 420 dpi the factor
// is 3: 2340 is above 2160 but not above 2688, so the strip is 72 x 3 = 216. The pairs 400/401 and
// 896/897 show that a height equal to a limit stays in the lower band.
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

    // The strip sits on top of the bottom inset, 50 + 216, and its height still comes from the
    // full 2340. The right and top insets are taken off the far edges: 1080 - 40 and 2340 - 100.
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
    SafeArea::statics.AnchorMin = {0.5f, 0.5f};  // would be overwritten by a recomputation
    SafeArea::Refresh();
    EXPECT_EQ(SafeArea::AnchorMin(), glm::vec2(0.5f, 0.5f));
    // The factor is still 3, so 1080 falls in the lowest band and the strip is 32 x 3 = 96.
    Device(2340, 1080, 420);  // turned to landscape: 1080 is not above 400 x 3
    SafeArea::Refresh();
    EXPECT_FLOAT_EQ(SafeArea::AnchorMin().y, 96.0f / 1080.0f);
    EXPECT_EQ(SafeArea::statics.LastOrientation, engine::ScreenOrientation::Landscape);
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
    panel.rectTransform()->Stretch();
    Step();
    // The panel is stretched over the canvas, so its screen rectangle shows the area the layout
    // left: from 216 up, 2340 - 216 - 100 = 2024 high.
    const engine::Rect area = engine::UIRaycast::ScreenRect(panel);
    EXPECT_NEAR(area.y, 216, 0.5);
    EXPECT_NEAR(area.height, 2340 - 216 - 100, 0.5);
    EXPECT_NEAR(area.width, 1080, 0.5);

    auto& visual = engine::GameObject::CreateUI("visualizer", &canvasObject);
    auto& visualizer = visual.AddComponent<kit::SafeAreaVisualizer>();
    // Walks over the addresses of the three fields, so each gets a panel of its own to move.
    for (auto** rect : {&visualizer.topPanel, &visualizer.safeAreaPanel, &visualizer.bottomPanel})
        *rect = engine::GameObject::CreateUI("p", &visual).rectTransform();
    // No Refresh() here: the frame step alone has to notice the new inset. The top strip then
    // starts at 2340 - 200 = 2140, while the layout, already fitted, keeps its 2024.
    Device(1080, 2340, 420, {.top = 200});
    Step();
    EXPECT_FLOAT_EQ(visualizer.topPanel->anchorMin.y, 2140.0f / 2340.0f);
    EXPECT_FLOAT_EQ(visualizer.bottomPanel->anchorMax.y, 216.0f / 2340.0f);
    EXPECT_EQ(visualizer.safeAreaPanel->anchorMax, SafeArea::AnchorMax());
    EXPECT_NEAR(engine::UIRaycast::ScreenRect(panel).height, 2340 - 216 - 100, 0.5) << "the layout stays";
}

}  // namespace
}  // namespace kit_tests

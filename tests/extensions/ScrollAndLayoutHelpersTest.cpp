// The scroll-range and layout-rebuild helpers on a small scaled canvas.

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "extensions/Extensions.h"
#include "tests/engine/core/EngineFixture.h"

namespace extensions {
namespace {

using engine::GameObject;

// Checks the scroll-range and layout-rebuild helpers on objects built under one canvas. The 720 by
// 1280 screen scales that canvas down, so a result in screen pixels would differ from the expected
// layout units. The scroll test changes sizes and reads the range at once, while the rebuild test
// steps frames, because the group is switched off only after a delay.
class ScrollAndLayoutHelpersTest : public engine::testing::EngineTest {
protected:
    ScrollAndLayoutHelpersTest() {
        engine::Screen::SetSize(720, 1280);
        canvas.AddComponent<engine::Canvas>();
    }
    // The screen size is static state that outlives the test, so it is put back for the tests that
    // follow.
    ~ScrollAndLayoutHelpersTest() override { engine::Screen::Reset(); }

    GameObject& canvas = GameObject::CreateUI("Canvas");
};

TEST_F(ScrollAndLayoutHelpersTest, ScrollRangeIsContentLessViewportInLayoutUnits) {
    auto& view = GameObject::CreateUI("View", &canvas);
    view.rectTransform()->sizeDelta = {300, 400};
    auto& content = GameObject::CreateUI("Content", &view);
    content.rectTransform()->sizeDelta = {500, 1000};
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.content = &content;
    EXPECT_NEAR(Extensions::GetMaxVerticalScrollPosition(scroll), 600, 1e-3);
    EXPECT_NEAR(Extensions::GetMaxHorizontalScrollPosition(scroll), 200, 1e-3);

    // Content smaller than its viewport cannot scroll at all.
    content.rectTransform()->sizeDelta = {100, 100};
    // The range is not clamped: 100 - 400 gives -300, so a caller has to handle a negative result.
    EXPECT_NEAR(Extensions::GetMaxVerticalScrollPosition(scroll), -300, 1e-3);
    scroll.content = nullptr;
    EXPECT_EQ(Extensions::GetMaxVerticalScrollPosition(scroll), 0);
}

TEST_F(ScrollAndLayoutHelpersTest, RebuildWithDisableLaysOutAtOnceThenFreezesTheLayout) {
    auto& column = GameObject::CreateUI("Column", &canvas);
    column.rectTransform()->sizeDelta = {200, 600};
    auto& first = GameObject::CreateUI("First", &column);
    first.rectTransform()->sizeDelta = {200, 100};
    auto& second = GameObject::CreateUI("Second", &column);
    second.rectTransform()->sizeDelta = {200, 100};
    auto& group = column.AddComponent<engine::LayoutGroup>();
    // Starts disabled, so the check after the call proves that the helper itself turns the group
    // on.
    group.SetEnabled(false);

    Extensions::RebuildWithDisable(group);
    EXPECT_TRUE(group.enabled());
    const glm::vec2 placed = second.rectTransform()->anchoredPosition;
    EXPECT_NE(placed, first.rectTransform()->anchoredPosition);  // laid out in the same call

    Step(4);  // under 0.1 s: the group still arranges
    EXPECT_TRUE(group.enabled());
    // Eight frames in all, about 0.13 s, which is past the 0.1 s delay.
    Step(4);
    EXPECT_FALSE(group.enabled());
    // Frozen: a change of the children no longer moves them.
    first.rectTransform()->sizeDelta = {200, 300};
    // Gives a group that was still arranging a frame in which to move the second child.
    Step();
    EXPECT_EQ(second.rectTransform()->anchoredPosition, placed);
    Extensions::Rebuild(group);
    // An explicit Rebuild still arranges the children after the freeze, now with the first one 300
    // high.
    EXPECT_NE(second.rectTransform()->anchoredPosition, placed);
    EXPECT_TRUE(column.activeSelf());
}

}  // namespace
}  // namespace extensions

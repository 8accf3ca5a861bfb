// The backend's reports become one snapshot per frame that every component reads alike.

#include "engine/input/Input.h"

#include "tests/engine/core/EngineFixture.h"

namespace engine {
namespace {

// Tests feed reports first and then step: a report shows up in the snapshot that the next frame
// takes.
class InputTest : public testing::EngineTest {
protected:
    struct Seen {
        bool down, up, held;
        glm::vec2 scroll;
    };
    // Steps before reading, so the result reflects what was fed since the previous frame.
    Seen Frame() {
        Step();
        return {Input::GetMouseButtonDown(), Input::GetMouseButtonUp(), Input::GetMouseButton(),
                Input::mouseScrollDelta()};
    }
};

TEST_F(InputTest, EdgesLastOneFrameAndHoldLastsWhileDown) {
    Input::FeedPointer({10, 20});
    Input::FeedButton(true);
    auto a = Frame();
    EXPECT_TRUE(a.down && a.held && !a.up);
    EXPECT_EQ(Input::mousePosition(), glm::vec3(10, 20, 0));
    // Nothing was fed in between: the press edge is gone while the hold carries on.
    auto b = Frame();
    EXPECT_TRUE(!b.down && b.held && !b.up);
    Input::FeedButton(false);
    auto c = Frame();
    EXPECT_TRUE(!c.down && !c.held && c.up);
    auto d = Frame();
    EXPECT_TRUE(!d.down && !d.held && !d.up);
}

// A click shorter than a frame must still be seen as one.
TEST_F(InputTest, APressAndReleaseBetweenTwoFramesGiveBothEdges) {
    Input::FeedButton(true);
    Input::FeedButton(false);
    auto a = Frame();
    // Both edges are kept, but held follows the last report, which was the release.
    EXPECT_TRUE(a.down && a.up && !a.held);
}

TEST_F(InputTest, ScrollAddsUpBetweenFramesAndIsThenSpent) {
    Input::FeedScroll({0, 1});
    Input::FeedScroll({0, 2});
    // The two reports add up, 1 + 2 = 3, and the next frame starts again from zero.
    EXPECT_EQ(Frame().scroll, glm::vec2(0, 3));
    EXPECT_EQ(Frame().scroll, glm::vec2(0, 0));
}

TEST_F(InputTest, TouchesStayUntilTheBackendReportsOthers) {
    Input::SetTouchSupported(true);
    Input::FeedTouches({{0, {1, 2}}, {1, {3, 4}}});
    // The second frame shows that touches persist without new reports, unlike scroll.
    Step(2);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(3, 4));
    // With two touches the valid indices are 0 and 1, so an index equal to the count already
    // throws.
    EXPECT_THROW(Input::GetTouch(2), std::out_of_range);
    Input::FeedTouches({});
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::touchSupported());
}

}  // namespace
}  // namespace engine

/*
 * Checks tweens that move a position along a smooth curve through waypoints. The fixture supplies
 * the position that the tween reads as its starting point and then writes on every step. The
 * waypoints do not include that starting point, so a path with one waypoint is a straight line.
 * Delay, yoyo loops and an empty waypoint list are covered as well.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

class PathTest : public TweenFixture {
protected:
    // The callbacks refer to the fixture's own position, so a test can move it before the tween
    // starts and see the effect.
    TweenPtr PathTo(std::vector<glm::vec3> waypoints, float duration) {
        return Tweens::Path([this] { return position; }, [this](glm::vec3 p) { position = p; },
                            std::move(waypoints), duration);
    }
    void ExpectAt(glm::vec3 expected) {
        EXPECT_NEAR(position.x, expected.x, 1e-5f);
        EXPECT_NEAR(position.y, expected.y, 1e-5f);
        EXPECT_NEAR(position.z, expected.z, 1e-5f);
    }

    glm::vec3 position{0.0f};
};

TEST_F(PathTest, PassesThroughEveryPointAndCurvesBetweenThem) {
    // Round three sides of a unit square, a second per side.
    PathTo({{1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}}, 3.0f);
    struct Expect {
        const char* where;
        glm::vec3 at;
    };
    // For the second side the four points are (0,0), (1,0), (1,1) and (0,1), so x = (9 + 9) / 16 =
    // 1.125 and y = (9 - 1) / 16 = 0.5.
    const Expect expected[] = {
        {"first corner", {1.0f, 0.0f, 0.0f}},
        // Middle of a segment: (-p0 + 9 p1 + 9 p2 - p3) / 16, bulging out of the square.
        {"middle of the second side", {1.125f, 0.5f, 0.0f}},
        {"second corner", {1.0f, 1.0f, 0.0f}},
    };
    Step(1.0f);
    ExpectAt(expected[0].at);
    // Checks the positions at 1.5 and 2 seconds. The corner at 1 second has been checked already.
    for (int i = 1; i < 3; ++i) {
        SCOPED_TRACE(expected[i].where);
        Step(0.5f);
        ExpectAt(expected[i].at);
    }
    Step(1.0f);
    EXPECT_EQ(position, glm::vec3(0.0f, 1.0f, 0.0f));
}

TEST_F(PathTest, StartsFromTheValueWhenItStartsAndIsStraightForOneWaypoint) {
    auto t = PathTo({{4.0f, 0.0f, 8.0f}}, 1.0f);
    t->SetDelay(1.0f).SetLoops(2, LoopType::Yoyo);
    // Set after the tween is made but during its delay, so this is the start it must pick up. A
    // quarter of the way to (4, 0, 8) is then (1, 0, 5).
    position = glm::vec3(0.0f, 0.0f, 4.0f);
    Step(1.0f);
    Step(0.25f);
    ExpectAt({1.0f, 0.0f, 5.0f});
    Step(0.75f);
    // With Yoyo the loop boundary shows the far end, and the second loop runs back to the start.
    EXPECT_EQ(position, glm::vec3(4.0f, 0.0f, 8.0f));
    Step(1.0f);
    EXPECT_EQ(position, glm::vec3(0.0f, 0.0f, 4.0f));
}

TEST_F(PathTest, NoWaypointsIsLoggedAndDoesNothing) {
    int errors = 0;
    auto sink = Log::AddSink([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    auto t = PathTo({}, 1.0f);
    // The error comes when the path is made, before any step.
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(t->IsActive());
    Step(1.0f);
    EXPECT_EQ(position, glm::vec3(0.0f));
}

}  // namespace
}  // namespace engine

// Orthographic projection, the follow rig and the confiner's cached region.

#include "engine/camera/Camera.h"
#include "engine/camera/Confiner2D.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/ui/Screen.h"

#include "tests/engine/core/EngineFixture.h"

namespace engine {
namespace {

// The screen size is static state, so it is set before each test and restored after it. At 1000 by
// 2000 the view is half as wide as it is high.
class CameraRigTest : public testing::EngineTest {
protected:
    CameraRigTest() { Screen::SetSize(1000, 2000); }
    ~CameraRigTest() override { Screen::Reset(); }

    // The size is half the height of the view in world units, so size 10 shows 20 units vertically
    // and, on this screen, 10 horizontally.
    Camera& MakeCamera(glm::vec3 at, float size) {
        auto& o = GameObject::Create("Camera");
        o.transform().localPosition = at;
        auto& c = o.AddComponent<Camera>();
        c.orthographicSize = size;
        return c;
    }
};

TEST_F(CameraRigTest, ScreenViewportAndWorldAgree) {
    auto& camera = MakeCamera({3, 4, -10}, 10);  // view 10 wide, 20 high
    // The z of a screen point is its distance from the camera: 10 in front of z -10 is world z 0.
    // Screen corner (0, 0) lies half a view from the centre, at (3 - 5, 4 - 10) = (-2, -6).
    struct Case {
        glm::vec3 screen, world;
    } cases[] = {{{500, 1000, 10}, {3, 4, 0}}, {{0, 0, 10}, {-2, -6, 0}}, {{1000, 2000, 10}, {8, 14, 0}}};
    for (auto& c : cases) {
        glm::vec3 w = camera.ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4);
        EXPECT_NEAR(w.y, c.world.y, 1e-4);
        EXPECT_NEAR(w.z, c.world.z, 1e-4);
        glm::vec3 back = camera.WorldToScreenPoint(c.world);
        EXPECT_NEAR(back.x, c.screen.x, 1e-3);
        EXPECT_NEAR(back.y, c.screen.y, 1e-3);
    }
    // The top right corner is (1, 1) in viewport units, and the third value is the distance from
    // the camera.
    EXPECT_EQ(camera.WorldToViewportPoint({8, 14, 0}), glm::vec3(1, 1, 10));
}

TEST_F(CameraRigTest, TheRigFollowsItsTargetWithDampingAndDrivesTheCamera) {
    auto& camera = MakeCamera({0, 0, -10}, 5);
    auto& target = GameObject::Create("Target");
    auto& rig = GameObject::Create("Rig").AddComponent<VirtualCamera>();
    rig.follow = &target.transform();
    rig.output = &camera;
    rig.orthographicSize = 7;
    rig.damping = {0.5f, 0.5f};
    // Lets the rig settle on the target at the origin first, so that the move to x 4 is a change
    // it has to damp.
    Step();
    target.transform().localPosition = {4, 0, 0};
    Step();
    float x1 = camera.transform().position().x;
    EXPECT_GT(x1, 0);
    EXPECT_LT(x1, 4);  // lagging behind
    Step(60);
    EXPECT_NEAR(camera.transform().position().x, 4, 1e-2);
    // Following leaves the camera's depth at -10, although the target is at z 0.
    EXPECT_EQ(camera.transform().position().z, -10);
    // The rig's size replaces the 5 the camera was made with.
    EXPECT_EQ(camera.orthographicSize, 7);
}

TEST_F(CameraRigTest, TheConfinerKeepsTheViewInsideAndCachesItsRegionUntilInvalidated) {
    auto& camera = MakeCamera({0, 0, -10}, 5);
    auto& target = GameObject::Create("Target");
    auto& rigObject = GameObject::Create("Rig");
    auto& rig = rigObject.AddComponent<VirtualCamera>();
    auto& confiner = rigObject.AddComponent<Confiner2D>();
    // A corner followed by width and height, so the bounds run from -10 to 10 in x and from -20 to
    // 20 in y.
    confiner.boundingShape = {-10, -20, 20, 40};
    rig.follow = &target.transform();
    rig.output = &camera;
    rig.orthographicSize = 5;  // half size (2.5, 5)
    target.transform().localPosition = {100, 0, 0};
    Step();
    // The target is far outside, so the view rests against the right edge: 10 - 2.5 = 7.5.
    EXPECT_FLOAT_EQ(camera.transform().position().x, 7.5f);

    rig.orthographicSize = 10;  // half size (5, 10): the old region is still cached
    Step();
    EXPECT_FLOAT_EQ(camera.transform().position().x, 7.5f);
    confiner.InvalidateCache();
    Step();
    // With the region rebuilt for the new half width the limit is 10 - 5 = 5.
    EXPECT_FLOAT_EQ(camera.transform().position().x, 5);

    // A view larger than the bounds sits on their centre.
    rig.orthographicSize = 30;
    // The half size is now (15, 30) against bounds of (10, 20), so the view fits on neither axis.
    confiner.InvalidateCache();
    Step();
    EXPECT_FLOAT_EQ(camera.transform().position().x, 0);
    EXPECT_FLOAT_EQ(camera.transform().position().y, 0);
}

}  // namespace
}  // namespace engine

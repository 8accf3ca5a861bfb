// The level view: pans and zooms within its range, glides to points, and keeps to the level.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Screen.h"
#include "game/Systems/CameraSystem/GameplayLevelCameraController.h"
#include "tests/game/level/LevelFixture.h"

namespace catnook {
namespace {

using testing::GameHarness;

// Runs a one-cat level and checks how its camera controller zooms, pans, glides, stays inside the
// level and raises events. The fixture starts the level and takes the controller from the scene
// before each test body, so a test begins with input allowed. Tests then call the controller
// directly or send presses, touches and scrolls through the harness, and let time pass before
// reading animated results. Two positions matter: the look target, which pans and glides move, and
// the main camera, which the level's bounds can hold back from it.
struct CameraLevel : ::testing::Test {
    GameHarness game{fixtures::OneCatLevel()};
    GameplayLevelCameraController* camera = nullptr;

    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests can use camera
        // without checking it.
        ASSERT_TRUE(game.RunUntilLevelStarted());
        camera = game.InScene<GameplayLevelCameraController>();
        ASSERT_TRUE(camera->isCanControll);
    }
    // Returns a copy, so a position saved before a move stays put while the target goes on.
    glm::vec3 Target() const { return camera->defaultCameraLookTarget->transform().position(); }
};

// Steps with a quarter-second frame so the step sizes below are exact in binary.
TEST_F(CameraLevel, AZoomStepThatWouldLeaveTheRangeIsDroppedWhole) {
    // With speed 1 and a curve flat at 1, a step is simply delta times the frame time.
    camera->zoomSpeed = 1;
    camera->zoomSencetiveCurve = engine::AnimationCurve::Linear(0, 1, 1, 1);
    // At 0.25 s a delta of 0.8 is a step of 0.2: 18.9 would become 19.1, past 19, so the size
    // stays 18.9 rather than stopping at 19. A delta of 2 takes 18.5 to exactly 19, which is
    // allowed. At the low end 12.5 reaches 12, while 12.25 would reach 11.75 and stays.
    struct Case {
        float from, delta, expected;
    } cases[] = {{18.9f, 0.8f, 18.9f}, {18.5f, 2, 19}, {12.5f, -2, 12}, {12.25f, -2, 12.25f}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.from);
        camera->SetZoom(c.from);
        game.engine().Step(0.25f);  // sets the frame time the step reads
        camera->ZoomCamera(c.delta);
        EXPECT_FLOAT_EQ(camera->CurrentSize(), c.expected);
    }
}

TEST_F(CameraLevel, TheFirstFrameOfAPanOrPinchOnlyRecords) {
    glm::vec3 start = Target();
    camera->SetZoom(15);
    game.Press({500, 900});
    EXPECT_EQ(Target(), start);
    game.MoveTo({520, 900});
    EXPECT_NE(Target(), start);
    game.Release({520, 900});

    game.Touch({{400, 900}, {700, 900}});
    EXPECT_FLOAT_EQ(camera->CurrentSize(), 15);
    EXPECT_TRUE(camera->isZoom);
    // The gap between the fingers grows from 300 to 340 pixels, measured against the touch
    // recorded just before.
    game.Touch({{380, 900}, {720, 900}});
    EXPECT_LT(camera->CurrentSize(), 15);  // fingers apart: closer view
    game.Touch({});
    EXPECT_FALSE(camera->isZoom);
}

TEST_F(CameraLevel, PansMoveLessAtTheClosestView) {
    // The reset makes the first call record 500 afresh, so the second pans by ten pixels. With 510
    // still recorded from an earlier run, the two calls would move back and forth and cancel out.
    auto panBy = [&](float size) {
        camera->SetZoom(size);
        camera->ResetDefaultValues();
        glm::vec3 start = Target();
        camera->MoveTargetPoint({500, 900, 0});
        camera->MoveTargetPoint({510, 900, 0});
        return Target().x - start.x;
    };
    float wide = panBy(19);
    float close = panBy(12);
    // Keeps the division below from running on zero unnoticed.
    EXPECT_NE(wide, 0);
    EXPECT_NEAR(close / wide, 0.65f, 1e-5f);
}

TEST_F(CameraLevel, ReleaseStopsTheViewWhereItIsInsideTheLevel) {
    // Drag far past the level's edge: the view stops at the edge and the target comes back.
    game.Press({540, 960});
    // Twelve moves, from 540 down to -3860. Dragging left carries the view to the right, towards
    // the edge at x = 18.
    for (int x = 540; x >= -4000; x -= 400) game.MoveTo({static_cast<float>(x), 960});
    game.Release({-4000, 960});
    game.Step();
    auto* main = camera->MainCamera();
    float halfWidth = main->HalfWidth();
    EXPECT_NEAR(main->transform().position().x + halfWidth, 18, 1e-3);  // right edge of the bounds
    // The drag pushed the target beyond where the camera could follow; after the release both must
    // share the same x, or the next drag would first have to use up the difference.
    EXPECT_NEAR(Target().x, main->transform().position().x, 1e-4);
}

TEST_F(CameraLevel, TheConfinerFollowsEveryChangeOfSize) {
    camera->SetZoom(12);
    game.Step();
    // The glide aims at the edge itself, so the camera must stop half a view width short of it.
    camera->LookAt({18, 0, 0}, 0.1f, nullptr);
    game.RunSeconds(0.3);
    auto* main = camera->MainCamera();
    EXPECT_NEAR(main->transform().position().x + main->HalfWidth(), 18, 1e-3);
    // A larger size widens the view, so the camera has to move left during the zoom to keep its
    // right edge on 18.
    camera->SetZoom(19, 0.5f);
    game.RunSeconds(0.7);
    EXPECT_NEAR(main->transform().position().x + main->HalfWidth(), 18, 1e-3);
}

TEST_F(CameraLevel, LookPointIncludesTheViewsEdges) {
    game.Step();
    auto* main = camera->MainCamera();
    glm::vec3 eye = main->transform().position();
    EXPECT_TRUE(camera->IsLookPoint({eye.x + main->HalfWidth(), eye.y, 0}));
    EXPECT_TRUE(camera->IsLookPoint({eye.x, eye.y - main->orthographicSize, 0}));
    EXPECT_FALSE(camera->IsLookPoint({eye.x + main->HalfWidth() + 0.01f, eye.y, 0}));
}

TEST_F(CameraLevel, AGlideRestoresInputAsItWasAfterTheCallback) {
    // Both starting values are tried, so a glide that simply switched input on at its end would
    // fail.
    for (bool before : {true, false}) {
        SCOPED_TRACE(before);
        camera->CanControll(before);
        bool calledWhileOff = false;
        camera->LookAt({2, 1, 0}, 0.5f, [&] {
            calledWhileOff = !camera->isCanControll;
            camera->CanControll(!before);  // overwritten after the callback
        });
        EXPECT_FALSE(camera->isCanControll);
        game.RunSeconds(0.7);
        EXPECT_TRUE(calledWhileOff);
        EXPECT_EQ(camera->isCanControll, before);
        EXPECT_NEAR(Target().x, 2, 1e-3);
    }
}

TEST_F(CameraLevel, ZoomOperationsClampOnlyWhereTheyAreAskedTo) {
    // With a range of 12 to 19, normalized 0.5 is 12 + 0.5 * 7 = 15.5. Normalized 1.5 ends at 19,
    // while plain SetZoom goes on to 30.
    struct Case {
        const char* name;
        std::function<void()> call;
        float expected;
    } cases[] = {
        {"normalized 1.5", [&] { camera->SetZoomNormalized(1.5f, 0.2f); }, 19},
        {"normalized 0.5", [&] { camera->SetZoomNormalized(0.5f, 0.2f); }, 15.5f},
        {"unclamped", [&] { camera->SetZoom(30, 0.2f); }, 30},
        {"clamped", [&] { camera->SetZoomWithClamp(30, 0.2f); }, 19},
        {"clamped low", [&] { camera->SetZoomNormalizedWithClamp(-1, 0.2f); }, 12},
        {"max", [&] { camera->SetMaxZoom(0.2f); }, 19},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before subscribing, so this change is not counted, and to a size that no case
        // expects.
        camera->SetZoom(14);
        int zooms = 0;
        auto sub = camera->OnZoom.Subscribe([&] { ++zooms; });
        c.call();
        game.RunSeconds(0.4);
        EXPECT_FLOAT_EQ(camera->CurrentSize(), c.expected);
        EXPECT_GT(zooms, 5);  // every frame of the tween
    }
}

TEST_F(CameraLevel, AMisconfiguredRangeIsReportedAndTheClampedZoomIgnored) {
    std::vector<std::string> errors;
    auto sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view m) {
        if (level == engine::LogLevel::Error) errors.emplace_back(m);
    });
    camera->SetZoom(14);
    // Minimum and maximum are swapped, leaving no size that fits between them.
    camera->minMaxLensOncoSize = {19, 12};
    camera->SetZoomWithClamp(16, 0.2f);
    game.RunSeconds(0.4);
    EXPECT_FLOAT_EQ(camera->CurrentSize(), 14);
    // One error for the call, not one for each frame that follows.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("minimum 19"), std::string::npos);
}

TEST_F(CameraLevel, WheelZoomsOnlyWithoutTouchAndMovesRaiseTheirEvents) {
    int moves = 0, zooms = 0;
    auto a = camera->OnMove.Subscribe([&] { ++moves; });
    auto b = camera->OnZoom.Subscribe([&] { ++zooms; });
    camera->SetZoom(15);
    // Drops whatever SetZoom raised, so that the count below belongs to the wheel alone.
    zooms = 0;
    game.Scroll(10);
    EXPECT_LT(camera->CurrentSize(), 15);
    EXPECT_EQ(zooms, 1);
    game.Press({500, 900});
    game.MoveTo({540, 900});
    game.Release({540, 900});
    // Press, one move and release raise a single event, the one for the move.
    EXPECT_EQ(moves, 1);
    camera->CanControll(false);
    game.Scroll(10);
    EXPECT_EQ(zooms, 1);
}

// The view's rectangle in the world, as the main camera shows it after a frame.
engine::Rect ViewOf(const engine::Camera& main) {
    const glm::vec3 eye = main.transform().position();
    return {eye.x - main.HalfWidth(), eye.y - main.orthographicSize, 2 * main.HalfWidth(),
            2 * main.orthographicSize};
}

TEST_F(CameraLevel, TheViewTakesTheWindowsShapeAndStaysInsideTheLevelAtEveryZoom) {
    // The level is 36 x 44 units; its lens range 12..19 is a phone's.
    struct Case {
        int width, height;
        float widestLens;
    } cases[] = {
        {1080, 1920, 19},                    // the phone itself: the range as configured
        {720, 1280, 19},  {1920, 1080, 18},  // 16:9: the widest view is as wide as the level
        {1280, 720, 18},  {2560, 1440, 18}, {1000, 1000, 19},  // square: the phone's area fits
    };
    auto* main = camera->MainCamera();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        engine::Screen::SetSize(c.width, c.height);
        game.Step();
        EXPECT_NEAR(camera->WindowLensRange().x, 12, 1e-4);
        EXPECT_NEAR(camera->WindowLensRange().y, c.widestLens, 1e-3);
        for (float lens : {12.0f, 15.0f, c.widestLens, 30.0f}) {
            SCOPED_TRACE(lens);
            camera->SetZoom(lens);
            for (glm::vec3 toward : {glm::vec3{-40, -40, 0}, glm::vec3{40, 40, 0}}) {
                camera->defaultCameraLookTarget->transform().SetPosition(toward);
                game.Step();
                const engine::Rect view = ViewOf(*main);
                EXPECT_GE(view.x, -18 - 1e-3f);
                EXPECT_GE(view.y, -22 - 1e-3f);
                EXPECT_LE(view.x + view.width, 18 + 1e-3f);
                EXPECT_LE(view.y + view.height, 22 + 1e-3f);
            }
            // A landscape window shows about the phone's share of the level, wide side across.
            if (lens <= c.widestLens && c.width > c.height) {
                const float phoneArea = (2 * lens) * (2 * lens * 9 / 16);
                EXPECT_NEAR(ViewOf(*main).width * ViewOf(*main).height, phoneArea, phoneArea * 1e-3f);
                EXPECT_GT(ViewOf(*main).width, ViewOf(*main).height);
            }
        }
    }
}

TEST_F(CameraLevel, AResizedWindowRefitsTheViewWithoutAZoom) {
    camera->SetZoom(19);
    game.Step();
    int zooms = 0;
    auto sub = camera->OnZoom.Subscribe([&] { ++zooms; });
    engine::Screen::SetSize(1920, 1080);
    game.Step();
    EXPECT_EQ(zooms, 0);  // the lens was not asked to change
    auto* main = camera->MainCamera();
    // The lens comes down to the widest that fits, and the view is exactly the level's width.
    EXPECT_FLOAT_EQ(camera->CurrentSize(), 18);
    EXPECT_NEAR(2 * main->HalfWidth(), 36, 1e-3);
    // The normalized zooms and the pan's coefficient now span the window's range.
    EXPECT_FLOAT_EQ(camera->RelativeSize(18), 1);
    camera->SetZoomNormalized(1, 0.1f);
    game.RunSeconds(0.3);
    EXPECT_FLOAT_EQ(camera->CurrentSize(), 18);
    // A lens set past the window's widest shows the widest view, and the wheel zooms in from it.
    camera->SetZoom(30);
    game.Step();
    EXPECT_NEAR(2 * main->HalfWidth(), 36, 1e-3);
    game.Scroll(10);
    EXPECT_LT(camera->CurrentSize(), 18);
    camera->SetZoom(18);
    engine::Screen::SetSize(1080, 1920);
    game.Step();
    EXPECT_NEAR(main->orthographicSize, 18, 1e-4);  // the lens stays where the window left it
    EXPECT_FLOAT_EQ(camera->WindowLensRange().y, 19);
}

}  // namespace
}  // namespace catnook

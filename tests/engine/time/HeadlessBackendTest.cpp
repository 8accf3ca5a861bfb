/*
 * Checks how many frames HeadlessBackend::Run produces for a requested length of time, when its
 * per-frame hook fires and how a quit request ends the run. The tests hand the fixture's engine to
 * Run, then read the outcome from its return value and from the static Time and Application state.
 * That state outlives a single Run, so the frame count and the quit flag carry over into the next
 * call.
 */
#include "engine/backend/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/object/GameObject.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineTest;

using HeadlessBackendTest = EngineTest;

TEST_F(HeadlessBackendTest, RunStepsSixtyFramesForEachSecondAsked) {
    struct Case {
        double seconds;
        long frames;
        float timeScale;
    };
    const Case cases[] = {
        {0.0, 0, 1.0f},    {0.5, 30, 1.0f},  {1.0, 60, 1.0f},
        {10.0, 600, 1.0f}, {2.0, 120, 0.0f},  // a paused game still stops: real time decides
        {2.0, 120, 3.0f},
    };
    HeadlessBackend backend;
    // The frame counter is not reset between runs, so the expected count is a running total: 0,
    // 30, 90, 690, 810, 930.
    int total = 0;
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.seconds);
        SCOPED_TRACE(tc.timeScale);
        Time::SetTimeScale(tc.timeScale);
        EXPECT_EQ(backend.Run(engine, tc.seconds), tc.frames);
        total += static_cast<int>(tc.frames);
        EXPECT_EQ(Time::frameCount(), total);
    }
}

TEST_F(HeadlessBackendTest, BeforeFrameRunsAheadOfEveryFrame) {
    std::vector<int> seen;
    HeadlessBackend backend;
    // The hook sees the count before its frame has raised it, hence 0, 1, 2 for three frames.
    backend.Run(engine, 3.0 / 60, [&] { seen.push_back(Time::frameCount()); });
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), HeadlessBackend::kFrameSeconds);
}

TEST_F(HeadlessBackendTest, QuitStopsTheRunAfterTheCurrentFrame) {
    struct QuitsAtFrame : Component {
        int frame = 0;
        void Update() override {
            if (Time::frameCount() == frame) Application::Quit();
        }
    };
    // Update sees the count already raised, so frame 5 is the fifth frame and Run returns 5.
    GameObject::Create("quitter").AddComponent<QuitsAtFrame>().frame = 5;
    int lateFrames = 0;
    struct CountsLate : Component {
        int* frames = nullptr;
        void LateUpdate() override { ++*frames; }
    };
    GameObject::Create("counter").AddComponent<CountsLate>().frames = &lateFrames;

    HeadlessBackend backend;
    // With nullopt there is no time limit, so the quit is what ends this run.
    EXPECT_EQ(backend.Run(engine, std::nullopt), 5);
    EXPECT_EQ(lateFrames, 5) << "the quitting frame ran to its end";
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(backend.Run(engine, 1.0), 0) << "a quit application runs no more frames";

    // Without this the quit flag would still be set and the next run would return 0 at once.
    Application::Reset();
    int calls = 0;
    EXPECT_EQ(backend.Run(engine, 100.0,
                          [&] {
                              if (++calls == 3) Application::Quit();
                          }),
              3)
        << "quit from the input hook still finishes that frame";
}

}  // namespace
}  // namespace engine

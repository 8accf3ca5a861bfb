// Routines: when they resume, what they wait for, and what ends them.

#include "engine/routine/Routine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineTest;
using testing::Journal;

// Owns routines; the test reads what they did through `steps`. Routines are member functions
// or free functions with by-value parameters: nothing they use dies at a suspension.
class Runner : public Component {
public:
    // One journal takes the entries of every routine on this component, so the order of entries
    // also shows how several routines interleave.
    Journal steps;
    bool flag = false;
    // Assigned from what StartRoutine returns, so it is still empty while the routine's first part
    // runs. A routine may read it only after its first suspension.
    RoutineHandle self;

    // The name is taken by value and so lives in the coroutine frame. A reference to the temporary
    // string made from a literal at the call would dangle after the first wait. The routine needs
    // two resumptions to finish.
    Routine<> Sequence(std::string name) {
        steps.push_back(name + ":begin");
        co_await NextFrame();
        steps.push_back(name + ":frame " + std::to_string(Time::frameCount()));
        co_await NextFrame();
        steps.push_back(name + ":end");
    }
    // Has no end of its own, so something outside must stop it. It logs nothing before its first
    // wait, and the number of ticks is then the number of frames it was resumed in.
    Routine<> Forever() {
        for (;;) {
            co_await NextFrame();
            steps.push_back("tick");
        }
    }
    Routine<> Seconds(float s) {
        co_await WaitForSeconds(s);
        steps.push_back("seconds at " + std::to_string(Time::frameCount()));
    }
    Routine<> Realtime(float s) {
        co_await WaitForSecondsRealtime(s);
        steps.push_back("realtime at " + std::to_string(Time::frameCount()));
    }
    Routine<> Until() {
        // The predicate writes to the journal as a side effect, which lets a test count how often
        // the condition is evaluated. It reads the flag through this, so a change made between
        // frames is seen at the next check.
        co_await WaitUntil([this] {
            steps.push_back("check");
            return flag;
        });
        steps.push_back("until done");
    }
    Routine<> While() {
        co_await WaitWhile([this] {
            steps.push_back("check");
            return flag;
        });
        steps.push_back("while done");
    }
    // With frames at 0 the loop body is skipped and the child runs from begin to end without
    // suspending.
    Routine<> Child(std::string name, int frames) {
        steps.push_back(name + ":child begin");
        for (int i = 0; i < frames; ++i) co_await NextFrame();
        steps.push_back(name + ":child end");
    }
    Routine<> Parent() {
        steps.push_back("parent begin");
        co_await Child("a", 2);
        steps.push_back("parent between at " + std::to_string(Time::frameCount()));
        co_await Child("b", 0);  // finishes without suspending
        steps.push_back("parent end at " + std::to_string(Time::frameCount()));
    }
    Routine<> Nested() {
        co_await Parent();
        steps.push_back("nested end");
    }
    Routine<> StopsItself() {
        steps.push_back("before stop");
        co_await NextFrame();
        // The routine is executing while it is stopped, so its frame must survive this call. The
        // stop takes effect at the next co_await, and the lines up to there still run.
        StopRoutine(self);
        steps.push_back("after stop, same step");  // the routine ends at its next suspension
        co_await NextFrame();
        steps.push_back("never");
    }
    // With 0 frames it throws in its first part, while StartRoutine is still on the stack. With 1
    // it throws from the scheduler's pass in the next frame.
    Routine<> Throws(int frames) {
        for (int i = 0; i < frames; ++i) co_await NextFrame();
        throw std::runtime_error("routine broke");
    }
    // The child's exception comes out of the co_await here, so the line after it is skipped and
    // the parent fails as well.
    Routine<> ThrowsInChild() {
        co_await Throws(1);
        steps.push_back("never after a failed child");
    }
    Routine<> Ends() {
        steps.push_back("ends at once");
        co_return;
    }
};

class RoutineTest : public EngineTest {
protected:
    // Declared before runner because members are initialised in declaration order and runner is
    // added to this object.
    GameObject& object = GameObject::Create("runner");
    Runner& runner = object.AddComponent<Runner>();
};

TEST_F(RoutineTest, RunsSynchronouslyToTheFirstSuspensionThenOncePerFrame) {
    // Moves the frame counter to 2 first, so the later "frame 3" proves that the routine reads the
    // frame it resumes in and not a count from its own start.
    Step(2);
    auto handle = runner.StartRoutine(runner.Sequence("s"));
    EXPECT_EQ(runner.steps, (Journal{"s:begin"})) << "ran at once, up to the first wait";
    EXPECT_TRUE(handle.IsRunning());

    Step();
    EXPECT_EQ(runner.steps, (Journal{"s:begin", "s:frame 3"}));
    Step();
    EXPECT_FALSE(handle.IsRunning());
    // One frame more than the routine needs, to show that a finished routine is not resumed again.
    Step();
    EXPECT_EQ(runner.steps, (Journal{"s:begin", "s:frame 3", "s:end"}));
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, ARoutineThatNeverSuspendsIsDoneWhenStartReturns) {
    auto handle = runner.StartRoutine(runner.Ends());
    EXPECT_EQ(runner.steps, (Journal{"ends at once"}));
    EXPECT_FALSE(handle.IsRunning());
    Step();
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, AnInvalidRoutineIsIgnored) {
    // A default-made Routine has no coroutine behind it. Starting it must still give a usable
    // handle that reports not running, and the following frame must find nothing to resume.
    auto handle = runner.StartRoutine(Routine<>{});
    EXPECT_FALSE(handle.IsRunning());
    Step();
}

TEST_F(RoutineTest, ARoutineStartedDuringUpdateResumesNoEarlierThanTheNextFrame) {
    struct StartsInUpdate : Component {
        Runner* runner = nullptr;
        bool started = false;
        void Update() override {
            // The first part runs inside this call, during the update of frame 1. The routine pass
            // comes later in the same frame, and resuming there would log "u:frame 1" where
            // "u:frame 2" is expected.
            if (!started) runner->StartRoutine(runner->Sequence("u"));
            started = true;
        }
    };
    object.AddComponent<StartsInUpdate>().runner = &runner;
    Step();
    EXPECT_EQ(runner.steps, (Journal{"u:begin"})) << "the routine pass of the same frame leaves it alone";
    Step();
    EXPECT_EQ(runner.steps, (Journal{"u:begin", "u:frame 2"}));
}

TEST_F(RoutineTest, WaitForSecondsFollowsScaledTimeAndRealtimeDoesNot) {
    struct Case {
        const char* what;
        bool realtime;
        float scale;
        const char* expected;  // the frame it resumed at, after 8 frames of 0.25 s; null: not yet
    };
    // The wait is 1 second and a frame is 0.25 s. At scale 1 that takes 4 frames, at scale 2 each
    // frame counts 0.5 s and it takes 2, and at scale 0 scaled time stands still. The realtime
    // rows give frame 4 whatever the scale.
    const Case cases[] = {
        {"scaled, normal speed", false, 1.0f, "seconds at 4"},
        {"scaled, double speed", false, 2.0f, "seconds at 2"},
        {"scaled, paused", false, 0.0f, nullptr},
        {"realtime, normal speed", true, 1.0f, "realtime at 4"},
        {"realtime, paused", true, 0.0f, "realtime at 4"},
        {"realtime, double speed", true, 2.0f, "realtime at 4"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        // The table counts frames from the start of its own row, so the clock goes back before
        // each one. The scale is set after the reset so that the reset cannot undo it.
        Time::Reset();
        runner.steps.clear();
        Time::SetTimeScale(tc.scale);
        runner.StartRoutine(tc.realtime ? runner.Realtime(1.0f) : runner.Seconds(1.0f));
        Step(8, 0.25f);
        if (tc.expected)
            EXPECT_EQ(runner.steps, (Journal{tc.expected}));
        else
            EXPECT_TRUE(runner.steps.empty());
        // The paused row leaves its routine waiting. Left alive, it could resume during a later
        // row that runs at normal speed and add an entry of its own.
        runner.StopAllRoutines();
    }
}

TEST_F(RoutineTest, APausedWaitResumesOnceTimeRunsAgain) {
    Time::SetTimeScale(0.0f);
    runner.StartRoutine(runner.Seconds(0.5f));
    // Ten frames at scale 0 add nothing to the wait. The two frames after it give 2 x 0.25 = 0.5
    // s, so the routine resumes at frame 12.
    Step(10, 0.25f);
    EXPECT_TRUE(runner.steps.empty());
    Time::SetTimeScale(1.0f);
    Step(2, 0.25f);
    EXPECT_EQ(runner.steps, (Journal{"seconds at 12"}));
}

TEST_F(RoutineTest, ConditionsAreTestedAtOnceAndThenOncePerFrame) {
    struct Case {
        const char* what;
        bool waitUntil;
        bool flagAtStart;
        Journal expectedAtStart;
    };
    // WaitUntil goes on when the flag holds; WaitWhile while it does not.
    const Case cases[] = {
        {"until, already true", true, true, {"check", "until done"}},
        {"while, already false", false, false, {"check", "while done"}},
        {"until, false at first", true, false, {"check"}},
        {"while, true at first", false, true, {"check"}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        runner.steps.clear();
        runner.flag = tc.flagAtStart;
        auto handle = runner.StartRoutine(tc.waitUntil ? runner.Until() : runner.While());
        EXPECT_EQ(runner.steps, tc.expectedAtStart);
        // The first two rows are done inside StartRoutine, since their condition already held. The
        // rest of the loop is for the two that really wait.
        if (!handle.IsRunning()) continue;

        Step(3);
        EXPECT_EQ(runner.steps, (Journal{"check", "check", "check", "check"}))
            << "once at start, once a frame";
        // Flipping the flag satisfies both kinds of wait: it turns true for WaitUntil and false
        // for WaitWhile.
        runner.flag = !runner.flag;
        Step();
        EXPECT_EQ(runner.steps.back(), tc.waitUntil ? "until done" : "while done");
        // Four checks so far, the fifth that succeeds, and the closing entry make six. The routine
        // goes on in the same frame as the successful check.
        EXPECT_EQ(runner.steps.size(), 6u);
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(RoutineTest, AwaitingAChildRunsItToItsEndBeforeTheParentGoesOn) {
    runner.StartRoutine(runner.Nested());
    EXPECT_EQ(runner.steps, (Journal{"parent begin", "a:child begin"}));
    // Child a waits two frames. Everything after it, down to the end of the outermost routine,
    // happens within frame 2, because child b does not suspend and a finished child hands control
    // straight back to its parent.
    Step(2);
    EXPECT_EQ(runner.steps, (Journal{"parent begin", "a:child begin", "a:child end", "parent between at 2",
                                     "b:child begin", "b:child end", "parent end at 2", "nested end"}));
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, StoppingThroughTheHandleOrStopAllEndsItForGood) {
    auto first = runner.StartRoutine(runner.Forever());
    auto second = runner.StartRoutine(runner.Forever());
    Step();
    runner.StopRoutine(first);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(second.IsRunning());
    Step();
    // Both routines tick in the first frame and only the second one in the next: 2 + 1 = 3.
    EXPECT_EQ(runner.steps, (Journal{"tick", "tick", "tick"}));

    runner.StopAllRoutines();
    EXPECT_FALSE(second.IsRunning());
    Step(2);
    EXPECT_EQ(runner.steps.size(), 3u);
    runner.StopRoutine(first);  // stopping a stopped routine is harmless
    // A default handle refers to no routine, and stopping it must do nothing.
    runner.StopRoutine(RoutineHandle{});
}

TEST_F(RoutineTest, AnotherComponentCannotStopARoutineItDoesNotOwn) {
    // The second Runner sits on the same object, so the test shows that a routine belongs to the
    // component that started it and not to the object.
    auto& other = object.AddComponent<Runner>();
    auto handle = runner.StartRoutine(runner.Forever());
    other.StopRoutine(handle);
    EXPECT_TRUE(handle.IsRunning());
}

TEST_F(RoutineTest, StoppingAParentAlsoEndsTheChildItAwaits) {
    auto handle = runner.StartRoutine(runner.Parent());
    // After one frame the child has done one of its two waits, so the parent is suspended inside
    // it. A child that outlived the stop would log "a:child end" in the frames that follow.
    Step();
    runner.StopRoutine(handle);
    Step(3);
    EXPECT_EQ(runner.steps, (Journal{"parent begin", "a:child begin"}));
}

TEST_F(RoutineTest, ARoutineCanStopItselfAndEndsAtItsNextSuspension) {
    // The start returns at the first wait, so the handle is stored before frame 1 resumes the
    // routine and it stops itself. "never" would need another resumption in frame 2.
    runner.self = runner.StartRoutine(runner.StopsItself());
    Step(3);
    EXPECT_EQ(runner.steps, (Journal{"before stop", "after stop, same step"}));
    EXPECT_FALSE(runner.self.IsRunning());
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutinesAtTheEndOfTheFrame) {
    auto handle = runner.StartRoutine(runner.Forever());
    // Destroys the component alone; the object stays.
    GameObject::Destroy(&runner);
    EXPECT_TRUE(handle.IsRunning()) << "the destruction waits for the end of the frame";
    Step();
    EXPECT_FALSE(handle.IsRunning());
    Step(2);
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsRoutinesButDisablingTheComponentDoesNot) {
    auto kept = runner.StartRoutine(runner.Forever());
    runner.SetEnabled(false);
    Step(2);
    EXPECT_TRUE(kept.IsRunning());
    EXPECT_EQ(runner.steps.size(), 2u) << "a disabled component's routines go on";

    auto& parent = GameObject::Create("parent");
    // The object is deactivated through a new parent, so its own active setting is left untouched
    // and only its effective state changes.
    object.SetParent(&parent);
    parent.SetActive(false);
    EXPECT_FALSE(kept.IsRunning()) << "a parent going inactive is enough";
    parent.SetActive(true);
    Step(2);
    // The count is still the two ticks from before: going inactive ended the routine for good and
    // did not merely pause it.
    EXPECT_EQ(runner.steps.size(), 2u) << "and reactivating does not bring them back";
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefusedWithAnError) {
    object.SetActive(false);
    // The argument is evaluated before StartRoutine can refuse, so the coroutine object exists by
    // then. That the journal stays empty shows that calling a routine does not run its body;
    // starting it does.
    auto handle = runner.StartRoutine(runner.Sequence("refused"));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(runner.steps.empty()) << "not even its first part ran";
    EXPECT_TRUE(log.Has(LogLevel::Error, "inactive"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "runner"));
    EXPECT_EQ(engine.routines().Count(), 0u);

    object.SetActive(true);
    runner.SetEnabled(false);
    EXPECT_TRUE(runner.StartRoutine(runner.Forever()).IsRunning()) << "a disabled component may start one";
}

TEST_F(RoutineTest, AnExceptionEndsOnlyTheRoutineThatThrewAndIsLogged) {
    struct Case {
        const char* what;
        int framesBeforeThrow;
        bool inChild;
    };
    const Case cases[] = {
        {"in the first part", 0, false},
        {"after a suspension", 1, false},
        {"in an awaited child", 1, true},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        // Each row expects exactly one logged exception, so entries from the row before must go.
        log.Clear();
        runner.steps.clear();
        auto bystander = runner.StartRoutine(runner.Forever());
        auto failing =
            runner.StartRoutine(tc.inChild ? runner.ThrowsInChild() : runner.Throws(tc.framesBeforeThrow));
        Step(3);
        EXPECT_FALSE(failing.IsRunning());
        EXPECT_TRUE(bystander.IsRunning());
        // One tick a frame from the bystander, which was started first, and nothing from the
        // failing routine.
        EXPECT_EQ(runner.steps, (Journal{"tick", "tick", "tick"}));
        // Also holds for the awaited child: an exception that passes through two routines is
        // logged once and not once per level.
        EXPECT_EQ(log.Count(LogLevel::Exception), 1);
        EXPECT_TRUE(log.Has(LogLevel::Exception, "routine broke"));
        runner.StopAllRoutines();
    }
}

}  // namespace
}  // namespace engine

// Composed routines: results, the first or all of several waits, time-outs, and stop requests
// that the routine sees and answers by putting things back.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineGroup.h"
#include "engine/time/Time.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineTest;
using testing::Journal;

class Composer : public Component {
public:
    Journal steps;
    bool tapped = false;
    float volume = 1;

    Routine<int> Choose(int frames, int choice) {
        // Ends on the given number of frames after its start; with 0 it returns without waiting.
        for (int i = 0; i < frames; ++i) co_await NextFrame();
        co_return choice;
    }
    Routine<std::unique_ptr<std::string>> Make(std::string text) {
        co_await NextFrame();
        co_return std::make_unique<std::string>(text);
    }
    Routine<> UseResults() {
        int a = co_await Choose(2, 7);
        // The result can be moved but not copied, so this line would not compile if awaiting a
        // routine copied its result.
        auto made = co_await Make("box");
        steps.push_back(std::to_string(a) + " " + *made + " at " + std::to_string(Time::frameCount()));
    }
    Routine<> TapOrThreeSeconds() {
        // Frames are counted from here because the frame count runs on between the cases of one
        // test.
        const int start = Time::frameCount();
        // The result is the index of the branch that ended first: 0 for the tap, 1 for the three
        // seconds. The 99 would show up in the journal if there were no result.
        auto first = co_await WhenAny(WaitUntil([this] { return tapped; }), WaitForSeconds(3));
        steps.push_back("first " + std::to_string(first.value_or(99)) + " after " +
                        std::to_string(Time::frameCount() - start));
    }
    // Holds the value until it ends or is destroyed.
    Routine<> Hold(std::shared_ptr<int> value, int frames) {
        // value is a parameter and so lives in the coroutine's frame. A weak_ptr to it therefore
        // tells the tests whether that frame still exists.
        for (int i = 0; i < frames; ++i) co_await NextFrame();
        steps.push_back("held " + std::to_string(*value));
    }
    Routine<> Race(std::shared_ptr<int> loser) {
        auto first = co_await WhenAny(Hold(std::move(loser), 100), Choose(3, 0));
        steps.push_back("race " + std::to_string(first.value_or(99)));
        // Keeps this routine alive for one more frame. The test can then see that the loser was
        // destroyed when the race was decided, not when the routine around it ended.
        co_await NextFrame();
    }
    Routine<> AllLanded() {
        // Branches of 4, 2 and 1 frames, so the slowest one sets the frame in which this goes on.
        auto all = co_await WhenAll(Choose(4, 0), Hold(std::make_shared<int>(2), 2), NextFrame());
        steps.push_back("all " + std::to_string(all.has_value()) + " at " +
                        std::to_string(Time::frameCount()));
    }
    Routine<> Answer(float seconds, RoutineClock clock) {
        auto answer = co_await WaitFor(Slow(2), seconds, clock);
        steps.push_back(answer ? "answer " + std::to_string(*answer) : std::string("timed out"));
    }
    Routine<int> Slow(float seconds) {
        co_await WaitForSeconds(seconds);
        co_return 42;
    }
    Routine<> FadeOut() {
        volume = 0.2f;
        co_await WaitForSeconds(100);
        // A stop request cuts the 100 seconds short and the routine resumes here, so the question
        // has to follow the wait directly.
        const bool stop = co_await StopRequested();
        if (stop) {
            co_await NextFrame();  // later waits run as written while it puts things back
            volume = 1;
            steps.push_back("restored at " + std::to_string(Time::frameCount()));
            co_return;
        }
        steps.push_back("never");
    }
    Routine<> StoppableRace(std::shared_ptr<int> held) {
        // held is copied, so both this frame and the Hold frame own it, and both must be gone
        // before a weak_ptr expires. first is empty when the wait was cut short.
        auto first = co_await WhenAll(Hold(held, 100), WaitForSeconds(100));
        const bool seen = co_await StopRequested();
        steps.push_back(std::string("cut short ") + (first ? "no" : "yes") + (seen ? ", seen" : ""));
    }
};

class RoutineComposition : public EngineTest {
protected:
    GameObject& object = GameObject::Create("composer");
    Composer& composer = object.AddComponent<Composer>();
};

TEST_F(RoutineComposition, AwaitingARoutineGivesItsResultMoveOnlyOnesToo) {
    composer.StartRoutine(composer.UseResults());
    // Two frames for Choose and one for Make. Passing a result on costs no extra frame, or the
    // journal would be empty after three steps.
    Step(3);
    EXPECT_EQ(composer.steps, (Journal{"7 box at 3"}));
}

TEST_F(RoutineComposition, WhenAnyGoesOnInTheFrameTheFirstWaitEnds) {
    struct Case {
        int tapAtFrame;  // 0: never
        std::string expected;
    };
    for (const Case& c : {Case{10, "first 0 after 10"}, Case{0, "first 1 after 180"}}) {
        composer.steps.clear();
        composer.tapped = false;
        composer.StartRoutine(composer.TapOrThreeSeconds());
        // The limit of 200 leaves room for the 180 frames that three seconds take, and ends the
        // loop if the routine gets stuck.
        for (int frame = 1; frame <= 200 && composer.steps.empty(); ++frame) {
            // Set before the step, so the condition already holds when that frame runs and the
            // wait ends in frame 10 itself.
            if (frame == c.tapAtFrame) composer.tapped = true;
            Step();
        }
        EXPECT_EQ(composer.steps, (Journal{c.expected}));
    }
}

TEST_F(RoutineComposition, TheLosingBranchesAreDestroyedWithWhatTheyHold) {
    auto held = std::make_shared<int>(1);
    std::weak_ptr<int> watch = held;
    // Moved in, so the routine is the only owner and watch expires with the frame that holds the
    // value.
    composer.StartRoutine(composer.Race(std::move(held)));
    Step(3);
    EXPECT_EQ(composer.steps, (Journal{"race 1"}));
    EXPECT_TRUE(watch.expired()) << "the losing branch's frame is gone";

    // Destroying the owner while the race is on takes its branches down too.
    held = std::make_shared<int>(2);
    watch = held;
    composer.StartRoutine(composer.Race(std::move(held)));
    // Takes effect during the next step, which is why watch is checked after one.
    GameObject::Destroy(&object);
    Step();
    EXPECT_TRUE(watch.expired());
    Step();
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineComposition, WhenAllGoesOnWhenTheLastBranchEnds) {
    const int start = Time::frameCount();
    composer.StartRoutine(composer.AllLanded());
    Step(3);
    // Hold adds "held 2" in the second frame, so the journal need not be empty here; it just must
    // not yet end with a line starting with "all".
    EXPECT_TRUE(composer.steps.empty() || composer.steps.back().rfind("all", 0) != 0);
    Step();
    EXPECT_EQ(composer.steps.back(), "all 1 at " + std::to_string(start + 4));
}

TEST_F(RoutineComposition, WaitForGivesTheResultInTimeAndNothingAfterTheTimeOutOnEitherClock) {
    struct Case {
        float timeout;
        RoutineClock clock;
        float timeScale;
        std::string expected;
    };
    const Case cases[] = {
        {5, RoutineClock::Game, 1, "answer 42"},     {1, RoutineClock::Game, 1, "timed out"},
        {1, RoutineClock::Real, 0, "timed out"},      // a paused game still times out in real time
        {5, RoutineClock::Real, 0.25f, "timed out"},  // 2 s of slowed game time take 8 real ones
        {5, RoutineClock::Game, 0.25f, "answer 42"},
    };
    for (const Case& c : cases) {
        composer.steps.clear();
        Time::SetTimeScale(c.timeScale);
        composer.StartRoutine(composer.Answer(c.timeout, c.clock));
        // In the last case the 2 seconds of game time at scale 0.25 take 480 frames, so 600 is
        // enough for the slowest case.
        for (int frame = 0; frame < 600 && composer.steps.empty(); ++frame) Step();
        EXPECT_EQ(composer.steps, (Journal{c.expected})) << c.timeout << "s at scale " << c.timeScale;
    }
    // The time scale is static and would carry over into whatever runs next.
    Time::SetTimeScale(1);
}

TEST_F(RoutineComposition, AStopRequestEndsTheCurrentWaitAndTheRoutinePutsThingsBack) {
    auto handle = composer.StartRoutine(composer.FadeOut());
    Step(5);
    EXPECT_EQ(composer.volume, 0.2f);
    const int asked = Time::frameCount();
    handle.RequestStop();
    Step(2);
    // The first step ends the cut wait, and the second ends the NextFrame that the routine awaits
    // before restoring, hence two frames after the request.
    EXPECT_EQ(composer.steps, (Journal{"restored at " + std::to_string(asked + 2)}));
    EXPECT_EQ(composer.volume, 1);
    EXPECT_FALSE(handle.IsRunning());

    auto held = std::make_shared<int>(3);
    std::weak_ptr<int> watch = held;
    handle = composer.StartRoutine(composer.StoppableRace(std::move(held)));
    Step();
    handle.RequestStop();
    // One step is enough, as this routine waits for nothing more once it has seen the request.
    Step();
    EXPECT_EQ(composer.steps.back(), "cut short yes, seen");
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace engine

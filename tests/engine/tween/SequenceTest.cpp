/*
 * Tests sequences, which lay out tweens, callbacks and pauses on one timeline and drive them as a
 * single tween. A child added to a sequence leaves the runner and moves only as the sequence does.
 * The tests build a timeline, step it by fixed amounts and compare the driven floats and a log of
 * events with the expected course. They cover completing, killing, looping, reversing, restarting
 * and nesting. The timeline can be extended only until the sequence starts.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

class SequenceTest : public TweenFixture {
protected:
    // A tween of `slot` from its value to `end` that logs its start and completion.
    TweenPtr Logged(const std::string& name, float& slot, float end, float duration) {
        // The slot is captured by reference, so it must outlive the tween. The name is copied,
        // because the caller's string may be a temporary.
        auto t = Tweens::To([&slot] { return slot; }, [&slot](float v) { slot = v; }, end, duration);
        t->OnStart([this, name] { log.push_back(name + " start"); }).OnComplete([this, name] {
            log.push_back(name + " done");
        });
        return t;
    }
    // Takes its own copy of the text, as the callback runs long after the call that made it.
    Tween::Callback Note(const std::string& what) {
        return [this, what] { log.push_back(what); };
    }

    // The values that the child tweens drive. They are fixture members, so they outlive the tweens
    // that refer to them.
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 0.0f;
    std::vector<std::string> log;
};

TEST_F(SequenceTest, PlacesChildrenOnTheTimelineAndTakesThemFromTheRunner) {
    auto seq = Tweens::Sequence();
    // Before the last call, a runs from 0 to 1, b from 0 to 0.5, c from 1.5 to 2.5 and d from 0.25
    // to 1.25. PrependInterval then shifts all of them by 0.5, which puts c at 2 to 3 and gives a
    // duration of 3.
    seq->Append(Logged("a", a, 10.0f, 1.0f))
        .Join(Logged("b", b, 10.0f, 0.5f))
        .AppendInterval(0.5f)
        .Append(Logged("c", c, 10.0f, 1.0f))
        .Insert(0.25f, Logged("d", d, 4.0f, 1.0f))
        .PrependInterval(0.5f);
    EXPECT_FLOAT_EQ(seq->Duration(), 3.0f);
    EXPECT_EQ(seq->ChildCount(), 4u);
    // The four children no longer count as running on their own. If they stayed in the runner they
    // would be advanced twice per step.
    EXPECT_EQ(runner.ActiveCount(), 1u);

    struct Expect {
        float time, a, b, c, d;
    };
    const Expect expected[] = {
        {0.5f, 0.0f, 0.0f, 0.0f, 0.0f},   {1.0f, 5.0f, 10.0f, 0.0f, 1.0f},  {1.5f, 10.0f, 10.0f, 0.0f, 3.0f},
        {2.0f, 10.0f, 10.0f, 0.0f, 4.0f}, {2.5f, 10.0f, 10.0f, 5.0f, 4.0f}, {3.0f, 10.0f, 10.0f, 10.0f, 4.0f},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.time);
        Step(0.5f);
        EXPECT_FLOAT_EQ(a, e.a);
        EXPECT_FLOAT_EQ(b, e.b);
        EXPECT_FLOAT_EQ(c, e.c);
        EXPECT_FLOAT_EQ(d, e.d);
    }
    EXPECT_FALSE(seq->IsActive());
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(SequenceTest, AChildsDelayAndLoopsArePartOfItsSpan) {
    auto child = Logged("a", a, 10.0f, 1.0f);
    child->SetDelay(0.5f).SetLoops(2, LoopType::Yoyo);
    auto seq = Tweens::Sequence();
    seq->Append(child).AppendCallback(Note("after"));
    // The child takes 0.5 of delay plus two loops of 1 second, and the callback after it sits at
    // 2.5.
    EXPECT_FLOAT_EQ(seq->Duration(), 2.5f);
    const float expected[] = {0.0f, 5.0f, 10.0f, 5.0f, 0.0f};  // every half second
    for (float e : expected) {
        Step(0.5f);
        EXPECT_FLOAT_EQ(a, e);
    }
    // The child completes once, after its last loop, not once per loop.
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "a done", "after"}));
}

TEST_F(SequenceTest, CallbacksFireInTimelineOrderWhateverTheFrameSize) {
    const std::vector<std::string> expected = {"at 0",    "a start", "a done", "at 1",
                                               "b start", "b done",  "at 2",   "seq done"};
    // Steps of 0.25 reach the end on the eighth frame, while a single step of 5 crosses the whole
    // timeline at once. Both must give the same order.
    for (float dt : {0.25f, 5.0f}) {
        SCOPED_TRACE(dt);
        log.clear();
        // The children read their start from these values, so the second round has to begin at 0
        // again.
        a = b = 0.0f;
        auto seq = Tweens::Sequence();
        seq->InsertCallback(0.0f, Note("at 0"))
            .Append(Logged("a", a, 10.0f, 1.0f))
            .AppendCallback(Note("at 1"))
            .Append(Logged("b", b, 10.0f, 1.0f))
            .AppendCallback(Note("at 2"))
            .OnComplete(Note("seq done"));
        Step(dt, 8);
        EXPECT_EQ(log, expected);
        EXPECT_FLOAT_EQ(a, 10.0f);
        EXPECT_FLOAT_EQ(b, 10.0f);
    }
}

TEST_F(SequenceTest, CompleteFinishesEveryChildAndFiresWhatWasNotPassedYet) {
    auto seq = Tweens::Sequence();
    seq->InsertCallback(0.0f, Note("at 0"))
        .Append(Logged("a", a, 10.0f, 1.0f))
        .AppendCallback(Note("at 1"))
        .Append(Logged("b", b, 10.0f, 1.0f))
        .Join(Logged("c", c, 10.0f, 3.0f))
        .OnComplete(Note("seq done"));
    Step(0.5f);
    // Drops the entries for the start, which have already fired, so that the log shows what
    // Complete itself triggers.
    log.clear();
    seq->Complete();
    // Children at the same position are finished one after the other, in the order added.
    EXPECT_EQ(log, (std::vector<std::string>{"a done", "at 1", "b start", "b done", "c start", "c done",
                                             "seq done"}));
    EXPECT_FLOAT_EQ(a, 10.0f);
    EXPECT_FLOAT_EQ(b, 10.0f);
    EXPECT_FLOAT_EQ(c, 10.0f);
    EXPECT_FALSE(seq->IsActive());
    log.clear();
    // The completed sequence must stay silent and not fire anything a second time.
    Step(1.0f);
    EXPECT_TRUE(log.empty());
}

TEST_F(SequenceTest, CallbacksMayCompleteOrKillTheSequenceMidFrame) {
    struct Case {
        const char* name;
        bool kill;
        std::vector<std::string> log;
        float c;
    };
    const Case cases[] = {
        {"complete",
         false,
         {"a start", "a done", "b start", "b done", "c start", "c done", "seq done"},
         10.0f},
        {"kill", true, {"a start", "a done", "seq killed"}, 0.0f},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        log.clear();
        a = b = c = 0.0f;
        auto seq = Tweens::Sequence();
        auto first = Logged("a", a, 10.0f, 1.0f);
        // Replaces the handler that Logged installed, so "a done" is logged here and just once.
        // The raw pointer stays valid because seq lives to the end of the loop body.
        first->OnComplete([&, kill = k.kill, s = seq.get()] {
            log.push_back("a done");
            kill ? s->Kill() : s->Complete();
        });
        seq->Append(first)
            .Append(Logged("b", b, 10.0f, 1.0f))
            .Append(Logged("c", c, 10.0f, 1.0f))
            .OnComplete(Note("seq done"))
            .OnKill([&] {
                // Logged in the kill case alone, so the expected log of the other case does not
                // depend on whether completing also fires OnKill.
                if (k.kill) log.push_back("seq killed");
            });
        // One step spans all three children, so a kill from inside the first must stop the rest of
        // that step: b and c never start.
        Step(5.0f);
        EXPECT_EQ(log, k.log);
        EXPECT_FLOAT_EQ(c, k.c);
        EXPECT_FALSE(seq->IsActive());
    }
}

TEST_F(SequenceTest, KillingTheSequenceKillsItsChildren) {
    int kills = 0;
    auto first = Logged("a", a, 10.0f, 1.0f);
    auto second = Logged("b", b, 10.0f, 1.0f);
    first->OnKill([&] { ++kills; });
    second->OnKill([&] { ++kills; });
    auto seq = Tweens::Sequence();
    seq->Append(first).Join(second);
    Step(0.5f);
    seq->Kill();
    EXPECT_EQ(kills, 2);
    EXPECT_FALSE(first->IsActive());
    EXPECT_FALSE(second->IsActive());
    Step(1.0f);
    // Both values stay where the kill caught them, halfway through, even after another second.
    EXPECT_FLOAT_EQ(a, 5.0f);
    EXPECT_FLOAT_EQ(b, 5.0f);
}

TEST_F(SequenceTest, AChildStoppedFromOutsideIsSkipped) {
    struct Case {
        const char* name;
        bool complete;
        float aAfter;
    };
    for (const Case& k : {Case{"kill", false, 5.0f}, Case{"complete", true, 10.0f}}) {
        SCOPED_TRACE(k.name);
        a = b = 0.0f;
        auto first = Logged("a", a, 10.0f, 1.0f);
        auto seq = Tweens::Sequence();
        seq->Append(first).Append(Logged("b", b, 10.0f, 1.0f));
        Step(0.5f);
        // Kill(true) completes the tween first and puts a at 10, while Kill(false) leaves it at 5.
        first->Kill(k.complete);
        EXPECT_FLOAT_EQ(a, k.aAfter);
        Step(0.5f, 4);
        EXPECT_FLOAT_EQ(a, k.aAfter);
        EXPECT_FLOAT_EQ(b, 10.0f);
        // A stopped child must not keep the sequence from reaching its end.
        EXPECT_TRUE(seq->IsComplete());
    }
}

TEST_F(SequenceTest, LoopsReplayOrMirrorTheTimeline) {
    struct Case {
        const char* name;
        LoopType type;
        std::vector<float> values;  // a after each quarter-second frame
        int halfwayCalls;
        int childCompletes;
    };
    // With restart, the fourth frame lands on the boundary and shows 0, but the last frame has no
    // next loop and shows 10. With yoyo the callback fires in both directions, hence 2 calls,
    // while the child completes on the forward pass only.
    const Case cases[] = {
        // Landing exactly on a loop boundary shows the next loop's start, as single tweens do.
        {"restart", LoopType::Restart, {2.5f, 5.0f, 7.5f, 0.0f, 2.5f, 5.0f, 7.5f, 10.0f}, 2, 2},
        {"incremental acts as restart",
         LoopType::Incremental,
         {2.5f, 5.0f, 7.5f, 0.0f, 2.5f, 5.0f, 7.5f, 10.0f},
         2,
         2},
        {"yoyo", LoopType::Yoyo, {2.5f, 5.0f, 7.5f, 10.0f, 7.5f, 5.0f, 2.5f, 0.0f}, 2, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        a = 0.0f;
        int halfway = 0;
        int completes = 0;
        auto child = Tweens::To([this] { return a; }, [this](float v) { a = v; }, 10.0f, 1.0f);
        child->OnComplete([&] { ++completes; });
        auto seq = Tweens::Sequence();
        seq->Append(child).InsertCallback(0.5f, [&] { ++halfway; }).SetLoops(2, k.type);
        for (std::size_t i = 0; i < k.values.size(); ++i) {
            SCOPED_TRACE(i);
            Step(0.25f);
            EXPECT_FLOAT_EQ(a, k.values[i]);
        }
        EXPECT_EQ(halfway, k.halfwayCalls);
        EXPECT_EQ(completes, k.childCompletes);
        EXPECT_FALSE(seq->IsActive());
    }
}

// The shape of a repeating animation: the delay once at the start, the trailing interval in
// every loop.
TEST_F(SequenceTest, DelayComesOnceAndTheIntervalEveryLoop) {
    int childCompletes = 0;
    int seqCompletes = 0;
    auto child = Tweens::To([this] { return a; }, [this](float v) { a = v; }, 10.0f, 1.0f);
    child->OnComplete([&] { ++childCompletes; });
    auto seq = Tweens::Sequence();
    seq->Append(child).AppendInterval(0.5f).SetLoops(3, LoopType::Restart).SetDelay(1.0f).OnComplete([&] {
        ++seqCompletes;
    });
    struct Expect {
        float time, a;
        int childCompletes;
    };
    // After the delay, loops of 1.5 seconds start at 1, 2.5 and 4. At 2.25 the child is done and
    // the interval holds it at 10. At 2.75 the second loop is 0.25 in, which gives 2.5.
    const Expect expected[] = {
        {0.75f, 0.0f, 0}, {1.5f, 5.0f, 0},  {2.25f, 10.0f, 1},
        {2.75f, 2.5f, 1}, {4.25f, 2.5f, 2}, {5.25f, 10.0f, 3},
    };
    float now = 0.0f;
    for (const auto& e : expected) {
        SCOPED_TRACE(e.time);
        // The table holds absolute times, so the step is the distance from the previous row.
        Step(e.time - now);
        now = e.time;
        EXPECT_FLOAT_EQ(a, e.a);
        EXPECT_EQ(childCompletes, e.childCompletes);
        EXPECT_EQ(seqCompletes, 0);
    }
    // The last loop ends at 1 + 3 * 1.5 = 5.5 seconds, and its trailing interval counts before the
    // sequence completes.
    Step(0.25f);
    EXPECT_EQ(seqCompletes, 1);
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, PlaysBackwardsToTheStartAndForwardAgain) {
    int seqCompletes = 0;
    // Auto-kill is switched off below because the sequence finishes at its start and is then
    // played forward again.
    auto seq = Tweens::Sequence();
    seq->Append(Logged("a", a, 10.0f, 1.0f))
        .Append(Logged("b", b, 10.0f, 1.0f))
        .SetAutoKill(false)
        .OnComplete([&] { ++seqCompletes; });
    Step(0.5f, 3);
    EXPECT_FLOAT_EQ(b, 5.0f);
    seq->PlayBackwards();
    // Goes from 1.5 back to 1 second, the boundary where a is at its end and b at its beginning.
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 10.0f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 5.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 0.0f);
    // Reaching the start while running backwards counts as completing too.
    EXPECT_EQ(seqCompletes, 1);

    seq->PlayForward();
    Step(0.5f, 4);
    EXPECT_FLOAT_EQ(a, 10.0f);
    EXPECT_FLOAT_EQ(b, 10.0f);
    EXPECT_EQ(seqCompletes, 2);
    // Each forward pass over a child's end completes it again; the first pass counted once.
    EXPECT_EQ(std::count(log.begin(), log.end(), "a done"), 2);
    // The first pass turned round halfway through b, so only the second one reached its end.
    EXPECT_EQ(std::count(log.begin(), log.end(), "b done"), 1);
}

TEST_F(SequenceTest, DelayAndEaseApplyToTheWholeTimeline) {
    auto seq = Tweens::Sequence();
    seq->Append(Logged("a", a, 10.0f, 2.0f)).SetDelay(1.0f).SetEase(Ease::InQuad);
    Step(0.5f);
    EXPECT_TRUE(log.empty());
    // Of the 2 seconds elapsed, 1 is delay, so progress is 0.5. InQuad turns that into 0.25, which
    // is 0.5 seconds into the timeline and puts a at 2.5.
    Step(1.5f);
    EXPECT_FLOAT_EQ(a, 2.5f);  // half the time, a quarter of the timeline
    Step(1.0f);
    EXPECT_FLOAT_EQ(a, 10.0f);
}

TEST_F(SequenceTest, RestartRewindsTheChildrenAndReplays) {
    int halfway = 0;
    auto seq = Tweens::Sequence();
    seq->Append(Logged("a", a, 10.0f, 1.0f)).InsertCallback(0.5f, [&] { ++halfway; }).SetAutoKill(false);
    Step(1.0f);
    EXPECT_FLOAT_EQ(a, 10.0f);
    seq->Restart();
    // The rewind shows at once, without waiting for the next step.
    EXPECT_FLOAT_EQ(a, 0.0f);
    // Rewinding passes the callback at 0.5 without firing it. The replay fires it again.
    EXPECT_EQ(halfway, 1);
    Step(0.75f);
    EXPECT_FLOAT_EQ(a, 7.5f);
    EXPECT_EQ(halfway, 2);
    // The child's start is not logged again on the replay, and at 0.75 seconds it has not reached
    // its end a second time.
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "a done"}));
}

TEST_F(SequenceTest, SequencesNest) {
    auto inner = Tweens::Sequence();
    inner->Append(Logged("a", a, 10.0f, 1.0f)).Append(Logged("b", b, 10.0f, 1.0f));
    auto outer = Tweens::Sequence();
    outer->AppendInterval(1.0f).Append(inner).Join(Logged("c", c, 10.0f, 2.0f));
    // One second of interval plus the two seconds of the inner sequence. The joined tween starts
    // along with the inner one and also lasts 2 seconds.
    EXPECT_FLOAT_EQ(outer->Duration(), 3.0f);
    Step(1.5f);
    EXPECT_FLOAT_EQ(a, 5.0f);
    EXPECT_FLOAT_EQ(c, 2.5f);
    Step(1.0f);
    // At 2.5 seconds the inner sequence is 1.5 in, so a is done and b is halfway.
    EXPECT_FLOAT_EQ(a, 10.0f);
    EXPECT_FLOAT_EQ(b, 5.0f);
    EXPECT_FLOAT_EQ(c, 7.5f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(b, 10.0f);
    // The inner sequence ends together with the outer one that drives it.
    EXPECT_FALSE(inner->IsActive());
    EXPECT_FALSE(outer->IsActive());
}

TEST_F(SequenceTest, BadAdditionsAreLoggedAndIgnored) {
    int errors = 0;
    auto sink = Log::AddSink([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    auto other = Tweens::Sequence();
    auto taken = ValueTo(1.0f, 1.0f);
    other->Append(taken);
    auto killed = ValueTo(1.0f, 1.0f);
    killed->Kill();
    auto started = ValueTo(1.0f, 1.0f);
    // A step of zero length is enough to start the tween, which makes it ineligible for a
    // sequence.
    Step(0.0f);
    auto seq = Tweens::Sequence();
    // An empty sequence has no length and would finish on its first step. Keeping it alive lets
    // the later additions be tested against a started sequence.
    seq->SetAutoKill(false);

    // Six different mistakes: a null child, a child of another sequence, a killed one, a started
    // one, the sequence itself and a null callback. The chain goes on after each error.
    seq->Append(nullptr).Append(taken).Join(killed).Insert(1.0f, started).Append(seq).AppendCallback(nullptr);
    EXPECT_EQ(errors, 6);
    EXPECT_EQ(seq->ChildCount(), 0u);

    Step(0.0f);  // the sequence has started now, so its timeline is fixed
    errors = 0;
    seq->Append(ValueTo(1.0f, 1.0f)).AppendInterval(1.0f).InsertCallback(0.0f, [] {});
    EXPECT_EQ(errors, 3);
    EXPECT_EQ(seq->ChildCount(), 0u);
    // The rejected interval must not have lengthened the timeline either.
    EXPECT_EQ(seq->Duration(), 0.0f);
}

}  // namespace
}  // namespace engine

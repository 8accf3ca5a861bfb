#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

using CompleteBackwardsTest = TweenFixture;

// What an animation does when its object is switched off: drop the end action, then
// PlayBackwards and Complete. The tween runs from 0 to 10 over one second after a 0.5 s delay.
TEST_F(CompleteBackwardsTest, PlayBackwardsThenCompleteSettlesByState) {
    struct Case {
        const char* name;
        bool autoKill;
        std::function<void(Tween&)> before;
        float valueAfter;  // right after the two calls
        bool activeAfter;  // not killed
        float valueLater;  // half a second later
    };
    const auto play = [this](float seconds) { return [this, seconds](Tween&) { Step(seconds); }; };
    const Case cases[] = {
        {"running", true, play(1.0f), 10.0f, false, 10.0f},
        {"waiting in its delay", true, play(0.25f), 10.0f, false, 10.0f},
        {"paused", true,
         [this](Tween& t) {
             Step(0.75f);
             t.Pause();
         },
         10.0f, false, 10.0f},
        {"paused in its delay", true,
         [this](Tween& t) {
             Step(0.25f);
             t.Pause();
         },
         10.0f, false, 10.0f},
        {"running and kept", false, play(1.0f), 10.0f, true, 10.0f},
        {"running backwards and kept", false,
         [this](Tween& t) {
             Step(1.0f);
             t.PlayBackwards();
             Step(0.25f);
         },
         10.0f, true, 10.0f},
        // Finished and killed: neither call reaches it.
        {"finished", true, play(2.0f), 10.0f, false, 10.0f},
        // Finished and kept: turned back but not moved, so Complete leaves it to run back.
        {"finished and kept", false, play(2.0f), 10.0f, true, 5.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        value = 0.0f;
        int completes = 0;
        auto t = ValueTo(10.0f, 1.0f);
        t->SetDelay(0.5f).SetAutoKill(c.autoKill).OnComplete([&] { ++completes; });
        c.before(*t);
        const int completesBefore = completes;

        t->OnComplete(nullptr);
        t->PlayBackwards();
        t->Complete();
        EXPECT_FLOAT_EQ(value, c.valueAfter);
        EXPECT_EQ(t->IsActive(), c.activeAfter);
        EXPECT_EQ(completes, completesBefore);
        Step(0.5f);
        EXPECT_FLOAT_EQ(value, c.valueLater);
        t->Kill();
    }
}

// A sequence's steps that complete on the way still run their own completion actions.
TEST_F(CompleteBackwardsTest, CompletingASequenceRunsTheStepsItPasses) {
    std::vector<std::string> log;
    auto move = ValueTo(10.0f, 1.0f);
    move->OnComplete([&] { log.push_back("step done"); });
    auto seq = Tweens::Sequence();
    seq->AppendCallback([&] { log.push_back("start values"); }).Append(move).OnComplete([&] {
        log.push_back("sequence done");
    });
    Step(0.5f);
    seq->OnComplete(nullptr);
    seq->PlayBackwards();
    seq->Complete();
    EXPECT_EQ(log, (std::vector<std::string>{"start values", "step done"}));
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(seq->IsActive());
}

// The handler of a tween that just completed sees it finished: turning it round from there does
// not keep an auto-killed tween alive.
TEST_F(CompleteBackwardsTest, PlayBackwardsFromItsOwnCompletionIsIgnoredUnlessKept) {
    for (bool autoKill : {true, false}) {
        SCOPED_TRACE(autoKill);
        value = 0.0f;
        auto t = ValueTo(10.0f, 1.0f);
        Tween* raw = t.get();
        t->SetAutoKill(autoKill).OnComplete([raw] {
            raw->PlayBackwards();
            raw->Complete();
        });
        Step(1.0f);
        EXPECT_EQ(t->IsActive(), !autoKill);
        Step(0.5f);
        EXPECT_FLOAT_EQ(value, autoKill ? 10.0f : 5.0f);
        t->Kill();
    }
}

TEST_F(CompleteBackwardsTest, PlayBackwardsAtTheVeryStartChangesNothing) {
    int starts = 0;
    int completes = 0;
    auto t = ValueTo(10.0f, 1.0f);
    t->SetDelay(0.5f).OnStart([&] { ++starts; }).OnComplete([&] { ++completes; });
    Step(0.25f);
    t->PlayBackwards();
    Step(0.25f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completes, 0);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

}  // namespace
}  // namespace engine

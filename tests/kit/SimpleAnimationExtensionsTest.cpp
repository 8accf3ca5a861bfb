/*
 * Drives objects through animated showing and hiding and checks when they become active or
 * inactive and when the callback arrives. A request finds the object's show or hide helper, which
 * plays the animations beside it and waits for child helpers; the object and the callback follow
 * once the last of them has ended. Most tests step time between checks to catch a callback that is
 * early, late or repeated. Others cover the plain fallback without a helper, loops, the auto
 * starter, and the static helper cache, which outlives single calls and must cope with destroyed
 * helpers.
 */
#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationExtensions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "kit/SimpleAnimation/CoreModule/OnEnable/OnEnableAutoStarter.h"
#include "tests/kit/AnimationFixture.h"
#include "tests/kit/TestAnimations.h"

namespace kit_tests {
namespace {

using Features::SimpleAnimation::OnEnableAutoStarter;
using Features::SimpleAnimation::SimpleAnimationExtensions;
using Features::SimpleAnimation::SimpleAnimationLoopHelper;
using Features::SimpleAnimation::SimpleAnimationOnDisableHelper;
using Features::SimpleAnimation::SimpleAnimationOnEnableHelper;

// Compared with the whole logged message below, so both texts must match the logged ones to the
// letter.
constexpr const char* kNoShowHelper =
    "To use SetActiveWithAnimation(), you need to have OnEnable_Helper on the object being enabled.";
constexpr const char* kNoHideHelper =
    "To use SetInactiveWithAnimation(), you need to have OnDisable_Helper on the object being disabled.";

// Holds a reference, so the counter must live until the last frame in which the callback could
// still fire.
std::function<void()> Counter(int& n) {
    return [&n] { ++n; };
}

using ShowHideTest = AnimationTest;

// The second request at 0.5 s restarts the one-second fade, which now ends at 1.5 s. The check at
// 1.25 s lies after the first fade's end, at 1.75 s after the second's, and the last second would
// reveal a repeat.
TEST_F(ShowHideTest, ShowingTwiceInARowOnlyTheSecondCallbackFiresOnce) {
    auto& panel = Make("panel");
    panel.AddComponent<SimpleAnimationOnEnableHelper>();
    auto& fade = panel.AddComponent<ShowFade>(1.0f);
    panel.SetActive(false);

    int first = 0;
    int second = 0;
    SimpleAnimationExtensions::SetActiveWithAnimation(&panel, Counter(first));
    EXPECT_TRUE(panel.activeSelf());
    Run(0.5f);
    SimpleAnimationExtensions::SetActiveWithAnimation(&panel, Counter(second));
    Run(0.75f);  // the first fade has ended by now
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    Run(0.5f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FLOAT_EQ(fade.value, 1.0f);
    Run(1.0f);
    EXPECT_EQ(second, 1);
}

// The parent's own animation ends first, at 0.5 s, yet it stays active until the slower child ends
// at 1.5 s. Each child goes inactive at its own end without waiting for its sibling.
TEST_F(ShowHideTest, AParentHidesOnlyAfterBothChildrenHaveEnded) {
    auto& parent = Make("parent");
    parent.AddComponent<SimpleAnimationOnDisableHelper>();
    parent.AddComponent<HideScale>(0.5f);
    auto& left = Make("left", &parent);
    left.AddComponent<SimpleAnimationOnDisableHelper>();
    left.AddComponent<HideScale>(1.0f);
    auto& right = Make("right", &parent);
    right.AddComponent<SimpleAnimationOnDisableHelper>();
    right.AddComponent<HideScale>(1.5f);
    // The waiting depends on this link between the helpers, so it is checked before time runs.
    ASSERT_EQ(left.GetComponent<SimpleAnimationOnDisableHelper>()->ParentHelper(),
              parent.GetComponent<SimpleAnimationOnDisableHelper>());

    int done = 0;
    SimpleAnimationExtensions::SetInactiveWithAnimation(&parent, Counter(done));
    struct Expect {
        float at;
        bool parentActive, leftActive, rightActive;
        int done;
    };
    const Expect expected[] = {
        {0.75f, true, true, true, 0},
        {1.25f, true, false, true, 0},
        {1.75f, false, false, false, 1},
    };
    // The times in the table count from the request, while Run() takes a duration, so only the
    // difference is stepped: 0.75, then 0.5 twice.
    float now = 0.0f;
    for (const auto& e : expected) {
        SCOPED_TRACE(e.at);
        Run(e.at - now);
        now = e.at;
        EXPECT_EQ(parent.activeSelf(), e.parentActive);
        EXPECT_EQ(left.activeSelf(), e.leftActive);
        EXPECT_EQ(right.activeSelf(), e.rightActive);
        EXPECT_EQ(done, e.done);
    }
}

// The hide is cut off halfway through its second. Running on for 2 s passes the moment it would
// have ended, so a hide that was still alive would switch the panel off or call back.
TEST_F(ShowHideTest, ShowingBeforeTheHideEndedAbandonsTheHide) {
    auto& panel = Make("panel");
    panel.AddComponent<SimpleAnimationOnEnableHelper>();
    auto& fade = panel.AddComponent<ShowFade>(0.5f);
    panel.AddComponent<SimpleAnimationOnDisableHelper>();
    auto& scale = panel.AddComponent<HideScale>(1.0f);

    int hidden = 0;
    int shown = 0;
    SimpleAnimationExtensions::SetInactiveWithAnimation(&panel, Counter(hidden));
    Run(0.5f);
    SimpleAnimationExtensions::SetActiveWithAnimation(&panel, Counter(shown));
    // Read after the show request: from here on the scale must not move, which shows that the hide
    // was stopped where it stood and not finished or rewound.
    const float pausedAt = scale.value;
    Run(2.0f);
    EXPECT_EQ(hidden, 0);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(fade.value, 1.0f);
    EXPECT_FLOAT_EQ(scale.value, pausedAt);
    EXPECT_NEAR(pausedAt, 0.5f, 0.02f);
}

// Helpers with nothing to play complete in the call that played them, and only once.
TEST_F(ShowHideTest, NothingToPlayCompletesInTheSameCall) {
    struct Case {
        const char* name;
        bool show;
        int children;  // empty child helpers of the same kind
    };
    const Case cases[] = {
        {"show", true, 0},
        {"hide", false, 0},
        {"hide with two empty children", false, 2},
        {"show with two empty children", true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& panel = Make(c.name);
        std::vector<engine::GameObject*> children;
        const auto addHelper = [&](engine::GameObject& o) {
            if (c.show)
                o.AddComponent<SimpleAnimationOnEnableHelper>();
            else
                o.AddComponent<SimpleAnimationOnDisableHelper>();
        };
        addHelper(panel);
        for (int i = 0; i < c.children; ++i) {
            auto& child = Make("child", &panel);
            addHelper(child);
            // A child that must be shown starts inactive, so finding it active afterwards proves
            // that the parent's show reached it.
            if (c.show) child.SetActive(false);
            children.push_back(&child);
        }
        if (c.show) panel.SetActive(false);

        int done = 0;
        if (c.show)
            SimpleAnimationExtensions::SetActiveWithAnimation(&panel, Counter(done));
        else
            SimpleAnimationExtensions::SetInactiveWithAnimation(&panel, Counter(done));
        // Checked before any frame has run. The short run below then catches a second completion
        // coming from a later frame.
        EXPECT_EQ(done, 1);
        EXPECT_EQ(panel.activeSelf(), c.show);
        for (auto* child : children) EXPECT_EQ(child->activeSelf(), c.show);
        Run(0.1f);
        EXPECT_EQ(done, 1);
    }
}

TEST_F(ShowHideTest, WithoutAHelperTheObjectIsToggledPlainlyAndCalledBackAtOnce) {
    for (bool show : {true, false}) {
        SCOPED_TRACE(show ? "show" : "hide");
        // Each pass expects exactly one error, so the one from the pass before has to go.
        log.Clear();
        auto& panel = Make("bare");
        // Starts in the opposite state, so that the plain toggle has a visible effect.
        panel.SetActive(!show);
        int done = 0;
        if (show)
            SimpleAnimationExtensions::SetActiveWithAnimation(&panel, Counter(done));
        else
            SimpleAnimationExtensions::SetInactiveWithAnimation(&panel, Counter(done));
        EXPECT_EQ(panel.activeSelf(), show);
        EXPECT_EQ(done, 1);
        ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_EQ(log.lines.back().message, show ? kNoShowHelper : kNoHideHelper);
    }
}

// A null component ends the request silently: no callback and no log line. That differs from a
// missing helper, where the object is toggled, an error is logged and the callback still comes.
TEST_F(ShowHideTest, ComponentOverloadsUseTheObjectAndIgnoreAMissingComponent) {
    auto& panel = Make("panel");
    auto& helper = panel.AddComponent<SimpleAnimationOnDisableHelper>();
    int done = 0;
    // The cast selects the overload that takes a component; a bare nullptr would not say which one
    // is meant.
    SimpleAnimationExtensions::SetInactiveWithAnimation(static_cast<engine::Component*>(nullptr),
                                                        Counter(done));
    SimpleAnimationExtensions::SetActiveWithAnimation(static_cast<engine::Component*>(nullptr),
                                                      Counter(done));
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(log.lines.empty());
    // The helper itself serves as the component. It has no animations to play, so its object is
    // inactive when the call returns.
    SimpleAnimationExtensions::SetInactiveWithAnimation(&helper, Counter(done));
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(done, 1);
}

TEST_F(ShowHideTest, LoopsStartOnlyOnceTheFirstShowHasCachedThem) {
    // No show helper: the loop helper is never looked up, so its loops stay still.
    auto& bare = Make("bare");
    bare.AddComponent<SimpleAnimationLoopHelper>();
    auto& idle = bare.AddComponent<CountingLoop>();
    bare.SetActive(false);
    SimpleAnimationExtensions::SetActiveWithAnimation(&bare);
    EXPECT_TRUE(bare.activeSelf());
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, kNoShowHelper));
    EXPECT_EQ(idle.plays, 0);

    auto& panel = Make("panel");
    panel.AddComponent<SimpleAnimationOnEnableHelper>();
    panel.AddComponent<SimpleAnimationOnDisableHelper>();
    panel.AddComponent<SimpleAnimationLoopHelper>();
    auto& loop = panel.AddComponent<CountingLoop>();
    panel.SetActive(false);
    SimpleAnimationExtensions::SetActiveWithAnimation(&panel);
    // The show has nothing of its own to play, so the loop is already running when the call
    // returns, with no frame stepped.
    EXPECT_EQ(loop.plays, 1);
    EXPECT_EQ(loop.stops, 1);  // stopped before the show, as every kind but the one played
    SimpleAnimationExtensions::SetInactiveWithAnimation(&panel);
    // Hiding stops the running loop, and the next show starts it again.
    EXPECT_EQ(loop.stops, 2);
    SimpleAnimationExtensions::SetActiveWithAnimation(&panel);
    EXPECT_EQ(loop.plays, 2);
}

TEST_F(ShowHideTest, AutoStarterShowsAnObjectActivatedPlainly) {
    auto& panel = Make("panel");
    panel.AddComponent<SimpleAnimationOnEnableHelper>();
    auto& fade = panel.AddComponent<ShowFade>(0.5f);
    // Added last: the object is active, so the show has already been played when AddComponent
    // returns, and the helper and the fade have to be there by then.
    panel.AddComponent<OnEnableAutoStarter>();
    EXPECT_EQ(fade.plays, 1);  // created active
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_EQ(fade.plays, 2);
    Run(0.25f);
    EXPECT_GT(fade.value, 0.0f);
    EXPECT_LT(fade.value, 1.0f);
    EXPECT_FALSE(log.Has(engine::LogLevel::Error, "OnEnable_Helper"));
}

// A root whose object goes inactive finishes its tree at once: children first, then its own,
// without end callbacks. Children deactivated on their own are left to their root.
TEST_F(ShowHideTest, DeactivatingARootFinishesChildrenThenOwnAnimations) {
    Journal order;
    auto& root = Make("root");
    root.AddComponent<SimpleAnimationOnEnableHelper>();
    auto& rootFade = root.AddComponent<ShowFade>(1.0f, &order, "root");
    auto& child = Make("child", &root);
    child.AddComponent<SimpleAnimationOnEnableHelper>();
    auto& childFade = child.AddComponent<ShowFade>(1.0f, &order, "child");

    int done = 0;
    SimpleAnimationExtensions::SetActiveWithAnimation(&root, Counter(done));
    Run(0.25f);
    // Switching the child off and on leaves the journal empty, since the root is still active and
    // nothing has been finished.
    child.SetActive(false);
    EXPECT_TRUE(order.empty());
    child.SetActive(true);

    // A quarter into the one-second fades both values jump straight to 1. Running past the normal
    // end afterwards shows that the abandoned callback does not arrive late.
    root.SetActive(false);
    EXPECT_EQ(order, (Journal{"child.OnDisabled", "root.OnDisabled"}));
    EXPECT_FLOAT_EQ(rootFade.value, 1.0f);
    EXPECT_FLOAT_EQ(childFade.value, 1.0f);
    Run(1.0f);
    EXPECT_EQ(done, 0);
}

// Both destroyed animations last 5 s. If either were still waited for, the hide could not be done
// after 1.1 s, which only leaves room for the kept one of 1 s.
TEST_F(ShowHideTest, DestroyedChildrenAndAnimationsAreSkipped) {
    auto& parent = Make("parent");
    parent.AddComponent<SimpleAnimationOnDisableHelper>();
    parent.AddComponent<HideScale>(0.5f);
    auto& gone = Make("gone", &parent);
    gone.AddComponent<SimpleAnimationOnDisableHelper>();
    gone.AddComponent<HideScale>(5.0f);
    auto& kept = Make("kept", &parent);
    kept.AddComponent<SimpleAnimationOnDisableHelper>();
    auto& keptScale = kept.AddComponent<HideScale>(1.0f);
    auto& slow = kept.AddComponent<HideScale>(5.0f);
    engine::GameObject::Destroy(&gone);
    engine::GameObject::Destroy(&slow);
    // Lets the destruction take effect before the hide collects what it has to play.
    Step();

    int done = 0;
    SimpleAnimationExtensions::SetInactiveWithAnimation(&parent, Counter(done));
    Run(1.1f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(parent.activeSelf());
    EXPECT_FLOAT_EQ(keptScale.value, 0.0f);
}

// The cache never hands out a helper that was destroyed after it was cached.
TEST_F(ShowHideTest, ACachedHelperDestroyedLaterIsNotUsed) {
    auto& panel = Make("panel");
    auto& helper = panel.AddComponent<SimpleAnimationOnEnableHelper>();
    panel.AddComponent<ShowFade>(0.1f);
    // The panel is already active; this request is made to put its helper into the cache, which is
    // keyed by object.
    SimpleAnimationExtensions::SetActiveWithAnimation(&panel);
    ASSERT_EQ(SimpleAnimationExtensions::statics().cashedOnEnableHelpers.count(&panel), 1u);
    // Only the helper goes. The panel lives on, so its key in the cache would still match and lead
    // to a dead component.
    engine::GameObject::Destroy(&helper);
    Step();
    panel.SetActive(false);

    int done = 0;
    // The dead entry is treated like a missing helper: an error, a plain toggle and the callback
    // at once. The entry is also dropped from the cache, as the last check shows.
    SimpleAnimationExtensions::SetActiveWithAnimation(&panel, Counter(done));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, kNoShowHelper));
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(SimpleAnimationExtensions::statics().cashedOnEnableHelpers.count(&panel), 0u);
}

}  // namespace
}  // namespace kit_tests

/*
 * Shows, hides and loops small UI panels through the animation components and checks where each
 * run leaves them. A test builds a panel, adds the helper for the kind of run before the
 * components that register with it, and changes settings before the first play.
 * SetActiveWithAnimation or SetInactiveWithAnimation then starts the run, and Run lets engine time
 * pass so that the look, the active state and the callback count can be read part-way and at the
 * end. With default settings a show or hide is still going after 0.1 seconds and over by 0.4; the
 * timings here rest on that.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationExtensions.h"
#include "kit/SimpleAnimation/CoreModule/Loop/LoopCanvasGroupFadeAnimation.h"
#include "kit/SimpleAnimation/CoreModule/Loop/LoopFadeAnimation.h"
#include "kit/SimpleAnimation/CoreModule/Loop/LoopMoveAnimation.h"
#include "kit/SimpleAnimation/CoreModule/Loop/LoopPunchAnimation.h"
#include "kit/SimpleAnimation/CoreModule/Loop/LoopRotateAnimation.h"
#include "kit/SimpleAnimation/CoreModule/Loop/LoopScaleAnimation.h"
#include "kit/SimpleAnimation/CoreModule/Loop/LoopShakeAnimation.h"
#include "kit/SimpleAnimation/CoreModule/OnDisable/OnDisableCanvasGroupFadeAnimation.h"
#include "kit/SimpleAnimation/CoreModule/OnDisable/OnDisableFadeAnimation.h"
#include "kit/SimpleAnimation/CoreModule/OnDisable/OnDisableMoveAnimation.h"
#include "kit/SimpleAnimation/CoreModule/OnDisable/OnDisablePunchAnimation.h"
#include "kit/SimpleAnimation/CoreModule/OnDisable/OnDisableRotateAnimation.h"
#include "kit/SimpleAnimation/CoreModule/OnDisable/OnDisableScaleAnimation.h"
#include "kit/SimpleAnimation/CoreModule/OnDisable/OnDisableShakeAnimation.h"
#include "kit/SimpleAnimation/CoreModule/OnEnable/OnEnableCanvasGroupFadeAnimation.h"
#include "kit/SimpleAnimation/CoreModule/OnEnable/OnEnableFadeAnimation.h"
#include "kit/SimpleAnimation/CoreModule/OnEnable/OnEnableMoveAnimation.h"
#include "kit/SimpleAnimation/CoreModule/OnEnable/OnEnablePunchAnimation.h"
#include "kit/SimpleAnimation/CoreModule/OnEnable/OnEnableRotateAnimation.h"
#include "kit/SimpleAnimation/CoreModule/OnEnable/OnEnableScaleAnimation.h"
#include "kit/SimpleAnimation/CoreModule/OnEnable/OnEnableShakeAnimation.h"
#include "tests/kit/AnimationFixture.h"

namespace kit_tests {
namespace {

using namespace Features::SimpleAnimation;
using namespace Features::SimpleAnimation::CoreModule::OnEnableAnimations;
using namespace Features::SimpleAnimation::CoreModule::OnDisableAnimations;
using namespace Features::SimpleAnimation::CoreModule::LoopAnimations;
using MoveType = CoreModule::Presets::MovePreset::MoveType;

// A panel as screens build it: an image and a canvas group on a UI object.
engine::GameObject& Panel(const char* name, engine::GameObject* parent = nullptr) {
    auto& panel = engine::GameObject::CreateUI(name, parent);
    panel.AddComponent<engine::Image>();
    panel.AddComponent<engine::CanvasGroup>();
    return panel;
}

using ComponentTest = AnimationTest;

// The preset builds write through the transform or graphic they captured: a panel destroyed
// mid-show must take its tweens with it (run under the sanitizers, a later write is a
// use-after-free), whichever way it shows.
TEST_F(ComponentTest, APanelDestroyedMidShowLeavesNoTweenBehind) {
    using Add = std::function<void(engine::GameObject&)>;
    // The lambdas are generic, so the type of o depends on a template parameter and the compiler
    // needs the word template before AddComponent. Settings are changed through the reference it
    // returns, before the show begins.
    const std::vector<std::pair<std::string, Add>> shows = {
        {"scale", [](auto& o) { o.template AddComponent<OnEnableScaleAnimation>(); }},
        {"move",
         [](auto& o) {
             o.template AddComponent<OnEnableMoveAnimation>().settings.offset = {0, 50, 0};
         }},
        {"loop move",
         [](auto& o) {
             o.template AddComponent<LoopMoveAnimation>().settings.offset = {0, 50, 0};
         }},
        {"loop rotate",
         [](auto& o) {
             o.template AddComponent<LoopRotateAnimation>().settings.offset = {0, 0, 30};
         }},
        {"group fade", [](auto& o) { o.template AddComponent<OnEnableCanvasGroupFadeAnimation>(); }},
    };
    for (const auto& [name, add] : shows) {
        SCOPED_TRACE(name);
        auto& panel = Panel("panel");
        // Both helpers go on in every row because the table mixes show components with loops.
        panel.AddComponent<SimpleAnimationOnEnableHelper>();
        panel.AddComponent<SimpleAnimationLoopHelper>();
        add(panel);
        panel.SetActive(false);
        SimpleAnimationExtensions::SetActiveWithAnimation(&panel);
        Run(0.1f);
        // Keeps the test from passing for nothing: a tween has to be running at the moment the
        // panel is destroyed.
        ASSERT_GT(engine.tweens().ActiveCount(), 0u);
        engine::GameObject::Destroy(&panel);
        // Time goes on after the destroy so that a tween left behind gets its chance to write. The
        // count covers the whole engine, so a leftover would also blur the next row.
        Run(0.5f);
        EXPECT_EQ(engine.tweens().ActiveCount(), 0u);
    }
}

// Each component registers with its helper, plays through it and reports its end, so the object is
// shown or hidden and the continuation runs once.
TEST_F(ComponentTest, EveryShowAndHideComponentEndsItsRun) {
    using Add = std::function<void(engine::GameObject&)>;
    const std::vector<std::pair<std::string, Add>> shows = {
        {"fade", [](auto& o) { o.template AddComponent<OnEnableFadeAnimation>(); }},
        {"group fade", [](auto& o) { o.template AddComponent<OnEnableCanvasGroupFadeAnimation>(); }},
        {"move",
         [](auto& o) {
             o.template AddComponent<OnEnableMoveAnimation>().settings.offset = {0, 50, 0};
         }},
        {"rotate",
         [](auto& o) {
             o.template AddComponent<OnEnableRotateAnimation>().settings.offset = {0, 0, 30};
         }},
        {"scale",
         [](auto& o) {
             o.template AddComponent<OnEnableScaleAnimation>().settings.targetScale = glm::vec3(1);
         }},
        {"punch",
         [](auto& o) {
             // Punch and shake have a switch for each property they can move; one is turned on so
             // that the row has something to play.
             o.template AddComponent<OnEnablePunchAnimation>().settings.isPunchScaleEnabled = true;
         }},
        {"shake",
         [](auto& o) {
             o.template AddComponent<OnEnableShakeAnimation>().settings.isShakeRotationEnabled = true;
         }},
    };
    for (const auto& [name, add] : shows) {
        SCOPED_TRACE("show " + name);
        auto& panel = Panel("panel");
        panel.AddComponent<SimpleAnimationOnEnableHelper>();
        add(panel);
        panel.SetActive(false);
        // calls lives for one pass and the panel outlasts it, so the run has to end inside the
        // pass: a later callback would write to a dead variable.
        int calls = 0;
        SimpleAnimationExtensions::SetActiveWithAnimation(&panel, [&] { ++calls; });
        // A show switches the panel on at its start, while the hides below switch it off only at
        // their end; otherwise neither animation would be seen.
        EXPECT_TRUE(panel.activeSelf());
        Run(0.1f);
        EXPECT_EQ(calls, 0);
        Run(0.3f);
        EXPECT_EQ(calls, 1);
    }

    const std::vector<std::pair<std::string, Add>> hides = {
        {"fade", [](auto& o) { o.template AddComponent<OnDisableFadeAnimation>(); }},
        {"group fade", [](auto& o) { o.template AddComponent<OnDisableCanvasGroupFadeAnimation>(); }},
        {"move",
         [](auto& o) {
             o.template AddComponent<OnDisableMoveAnimation>().settings.offset = {0, 50, 0};
         }},
        {"rotate",
         [](auto& o) {
             o.template AddComponent<OnDisableRotateAnimation>().settings.offset = {0, 0, 30};
         }},
        {"scale",
         [](auto& o) {
             o.template AddComponent<OnDisableScaleAnimation>().settings.startScale = glm::vec3(1);
         }},
        {"punch",
         [](auto& o) {
             o.template AddComponent<OnDisablePunchAnimation>().settings.isPunchScaleEnabled = true;
         }},
        {"shake",
         [](auto& o) {
             o.template AddComponent<OnDisableShakeAnimation>().settings.isShakePositionEnabled = true;
         }},
    };
    for (const auto& [name, add] : hides) {
        SCOPED_TRACE("hide " + name);
        auto& panel = Panel("panel");
        panel.AddComponent<SimpleAnimationOnDisableHelper>();
        add(panel);
        int calls = 0;
        SimpleAnimationExtensions::SetInactiveWithAnimation(&panel, [&] { ++calls; });
        Run(0.1f);
        EXPECT_TRUE(panel.activeSelf());
        Run(0.3f);
        EXPECT_FALSE(panel.activeSelf());
        EXPECT_EQ(calls, 1);
    }
}

// The image's own alpha plays no part: set to 0.4 beforehand, it still goes from 0 to 1 and does
// not settle back at 0.4.
TEST_F(ComponentTest, ShowFadeStartsFromItsStartAlpha) {
    auto& panel = Panel("panel");
    panel.AddComponent<SimpleAnimationOnEnableHelper>();
    panel.AddComponent<OnEnableFadeAnimation>();
    auto* image = panel.GetComponent<engine::Image>();
    image->color.a = 0.4f;
    panel.SetActive(false);
    SimpleAnimationExtensions::SetActiveWithAnimation(&panel);
    // Read before any time has passed, so the start value is set by the call itself and no frame
    // shows the panel at its old alpha.
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    Run(0.15f);
    EXPECT_GT(image->color.a, 0.2f);
    EXPECT_LT(image->color.a, 0.8f);
    Run(0.2f);
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
}

// The rest position is taken on the first play only: moved elsewhere, the object still comes
// back to where it was first shown.
TEST_F(ComponentTest, ShowMoveReturnsToTheRestPositionOfItsFirstPlay) {
    for (auto type : {MoveType::Local, MoveType::World}) {
        SCOPED_TRACE(static_cast<int>(type));
        auto& parent = engine::GameObject::CreateUI("parent");
        // The shifted parent keeps the two spaces apart: the panel's local (0, 0, 0) is (100, 0,
        // 0) in the world, so a move that used the wrong one misses its mark.
        parent.transform().localPosition = {100, 0, 0};
        auto& panel = Panel("panel", &parent);
        panel.AddComponent<SimpleAnimationOnEnableHelper>();
        auto& move = panel.AddComponent<OnEnableMoveAnimation>();
        move.settings.moveType = type;
        move.settings.offset = {0, -200, 0};
        engine::Transform& t = panel.transform();
        const glm::vec3 rest = type == MoveType::World ? glm::vec3(100, 0, 0) : glm::vec3(0);

        SimpleAnimationExtensions::SetActiveWithAnimation(&panel);
        // The show jumps at once to rest plus offset: (0, -200, 0) for Local, (100, -200, 0) for
        // World. The rest position must be taken before this jump, or the panel would come back to
        // the wrong place.
        EXPECT_EQ(type == MoveType::World ? t.position() : t.localPosition, rest + glm::vec3(0, -200, 0));
        Run(0.4f);
        EXPECT_EQ(type == MoveType::World ? t.position() : t.localPosition, rest);

        // Local 50 is 150 in the world. A rest position taken again on the second play would end
        // the run there instead of at 0 or 100.
        t.localPosition = {50, 0, 0};
        SimpleAnimationExtensions::SetActiveWithAnimation(&panel);
        Run(0.4f);
        EXPECT_EQ(type == MoveType::World ? t.position() : t.localPosition, rest);
    }
}

// Deactivated half-way, a hide leaves its object in the hidden look at once and never calls back,
// the move on a plain transform included (its end action sits inside the preset's sequence).
TEST_F(ComponentTest, AHideInterruptedByDeactivationJumpsToItsEndWithoutCallingBack) {
    auto& panel = Panel("panel");
    panel.AddComponent<SimpleAnimationOnDisableHelper>();
    // One second for both animations, so that the stop at 0.5 falls in the middle of them.
    panel.AddComponent<OnDisableFadeAnimation>().settings.animationTime = 1.0f;
    auto& move = panel.AddComponent<OnDisableMoveAnimation>();
    move.settings.moveTargetType = AnimateType::ToValue;
    // With the reset on, the end position could be put back, and a finished move would look the
    // same as one that never ran.
    move.settings.isResetValuesOnCompleted = false;
    move.settings.offset = {0, 300, 0};
    move.settings.animationTime = 1.0f;
    auto* image = panel.GetComponent<engine::Image>();

    int calls = 0;
    SimpleAnimationExtensions::SetInactiveWithAnimation(&panel, [&] { ++calls; });
    Run(0.5f);
    // Shows that the fade has not ended by itself, so the zero below can only come from the
    // deactivation.
    ASSERT_GT(image->color.a, 0.0f);
    panel.SetActive(false);
    // No Run in between: the end look is set inside SetActive, not on a later frame.
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    EXPECT_EQ(panel.transform().localPosition, glm::vec3(0, 300, 0));
    Run(2.0f);
    EXPECT_EQ(calls, 0);
}

// A show and a hide asked for in one frame: the later one wins, the earlier one never calls back.
TEST_F(ComponentTest, AShowAndAHideInTheSameFrameEndAsTheLaterOne) {
    for (bool hideLast : {true, false}) {
        SCOPED_TRACE(hideLast ? "show, then hide" : "hide, then show");
        auto& panel = Panel("panel");
        panel.AddComponent<SimpleAnimationOnEnableHelper>();
        panel.AddComponent<SimpleAnimationOnDisableHelper>();
        panel.AddComponent<OnEnableFadeAnimation>();
        panel.AddComponent<OnDisableFadeAnimation>();
        auto* image = panel.GetComponent<engine::Image>();
        // The panel starts in the state that the first request changes: hidden before
        // show-then-hide, shown before hide-then-show.
        panel.SetActive(!hideLast);

        int shown = 0;
        int hidden = 0;
        const auto show = [&] {
            SimpleAnimationExtensions::SetActiveWithAnimation(&panel, [&] { ++shown; });
        };
        const auto hide = [&] {
            SimpleAnimationExtensions::SetInactiveWithAnimation(&panel, [&] { ++hidden; });
        };
        if (hideLast) {
            show();
            hide();
        } else {
            hide();
            show();
        }
        Run(0.5f);
        EXPECT_EQ(panel.activeSelf(), !hideLast);
        EXPECT_EQ(shown, hideLast ? 0 : 1);
        EXPECT_EQ(hidden, hideLast ? 1 : 0);
        // Only a show that won has a look to check: fully opaque, with nothing left of the hide's
        // fade.
        if (!hideLast) {
            EXPECT_FLOAT_EQ(image->color.a, 1.0f);
        }
    }
}

// Loops start with the show and are paused by the hide; the shown look is set again next time.
TEST_F(ComponentTest, LoopsRunWhileShownAndPauseWhenHidden) {
    auto& panel = Panel("panel");
    panel.AddComponent<SimpleAnimationOnEnableHelper>();
    panel.AddComponent<SimpleAnimationOnDisableHelper>();
    panel.AddComponent<SimpleAnimationLoopHelper>();
    auto& pulse = panel.AddComponent<LoopScaleAnimation>();
    pulse.settings.startScale = glm::vec3(1);
    pulse.settings.targetScale = glm::vec3(1.2f);
    pulse.settings.loopType = engine::LoopType::Yoyo;
    auto& spin = panel.AddComponent<LoopRotateAnimation>();
    spin.settings.offset = {0, 0, 90};
    spin.settings.animationTime = 1.0f;
    panel.AddComponent<LoopFadeAnimation>().settings = {1.0f, 0.5f};
    panel.AddComponent<LoopCanvasGroupFadeAnimation>();
    // Several loops share one transform here, move and shake on the position, scale and punch on
    // the scale, so the test asks whether loops run and does not compare those values.
    panel.AddComponent<LoopMoveAnimation>().settings.offset = {0, 5, 0};
    panel.AddComponent<LoopPunchAnimation>().settings.isPunchScaleEnabled = true;
    panel.AddComponent<LoopShakeAnimation>().settings.isShakePositionEnabled = true;
    panel.SetActive(false);

    SimpleAnimationExtensions::SetActiveWithAnimation(&panel);
    // A quarter of the way into the spin's sixth one-second pass. At a whole second it could stand
    // at the start of a pass, and the check on the rotation below would fail.
    Run(5.25f);
    ASSERT_TRUE(pulse.animationTween && pulse.animationTween->IsPlaying());
    EXPECT_NE(panel.transform().localRotation, glm::quat(1, 0, 0, 0));
    SimpleAnimationExtensions::SetInactiveWithAnimation(&panel);
    // Checked with no time passed since the hide, as this panel has no hide animation to wait for.
    // The tween is still there to be asked: the loop is paused and not dropped.
    EXPECT_FALSE(pulse.animationTween->IsPlaying());
    EXPECT_FALSE(spin.animationTween->IsPlaying());
    // The largest int is the default count. It is unchanged after five seconds of looping, so
    // passes are not taken off the setting.
    EXPECT_EQ(pulse.settings.loopCount, 2147483647);
}

}  // namespace
}  // namespace kit_tests

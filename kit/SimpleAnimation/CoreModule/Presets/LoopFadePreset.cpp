/*
 * Builds a fade to targetAlpha and back as one sequence and repeats it. Both variants read the
 * delay, build the way there with the delay held at 0, build the way back by hand, join the two in
 * Cycle and let Repeat add the pause, the count and the single start delay.
 */
#include "kit/SimpleAnimation/CoreModule/Presets/LoopFadePreset.h"

#include <memory>
#include <utility>

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "kit/SimpleAnimation/CoreModule/Presets/DelayTakenOut.h"

namespace Features::SimpleAnimation::CoreModule::Presets {

namespace {

// There and back: the plain fade, then a fade back to startAlpha that calls back.
std::shared_ptr<engine::Sequence> Cycle(engine::TweenPtr there, engine::TweenPtr back,
                                        const ChangableCurve& curve, std::function<void()> callback) {
    // The way there got its curve inside Fade; the way back is built bare and needs it here.
    curve.ApplyTo(*back);
    // Set on the inner fade and not on the sequence, so it belongs to each cycle and comes before
    // the pause that Repeat appends.
    if (callback) back->OnComplete(std::move(callback));
    auto cycle = engine::Tweens::Sequence();
    cycle->Append(std::move(there)).Append(std::move(back));
    return cycle;
}

}  // namespace

engine::TweenPtr LoopFadePreset::CreateTween(engine::Graphic& graphic,
                                             std::function<void()> onAnimationEndCallback) {
    // Has to be read before DelayTakenOut sets the field to 0. With a delay of 2, fades of 0.3 and
    // a pause of 0.5, the loop waits 2 once, then each cycle takes 0.3 + 0.3 + 0.5 = 1.1.
    const float startDelay = delayTime.Value();
    engine::TweenPtr there;
    {
        DelayTakenOut noDelay(delayTime);
        there = Fade(graphic, nullptr);
    }
    auto* target = &graphic;
    auto back =
        engine::Tweens::To([target] { return target->color.a; }, [target](float a) { target->color.a = a; },
                           startAlpha, animationTime.Value());
    auto cycle = Cycle(std::move(there), std::move(back), animationCurve, std::move(onAnimationEndCallback));
    Repeat(*cycle, startDelay);
    return cycle;
}

engine::TweenPtr LoopFadePreset::CreateTween(engine::CanvasGroup& canvasGroup,
                                             std::function<void()> onAnimationEndCallback) {
    const float startDelay = delayTime.Value();
    engine::TweenPtr there;
    {
        DelayTakenOut noDelay(delayTime);
        // The null callback does not remove the fade's own flag actions: the group turns
        // interactable at the end of the way there, before it fades back.
        there = Fade(canvasGroup, nullptr);
    }
    auto* group = &canvasGroup;
    auto back = engine::Tweens::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; },
                                   startAlpha, animationTime.Value());
    auto cycle = Cycle(std::move(there), std::move(back), animationCurve, std::move(onAnimationEndCallback));
    Repeat(*cycle, startDelay);
    return cycle;
}

}  // namespace Features::SimpleAnimation::CoreModule::Presets

/*
 * Builds the tweens that fade a graphic's colour alpha or a canvas group's alpha to targetAlpha.
 * Each CreateTween passes its target and callback to the matching Fade overload and pauses the
 * result. startAlpha is not applied here, so a fade depends on the alpha already set on the
 * target.
 */
#include "kit/SimpleAnimation/CoreModule/Presets/FadePreset.h"

#include <utility>

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "kit/SimpleAnimation/CoreModule/Presets/PresetSteps.h"

namespace Features::SimpleAnimation::CoreModule::Presets {

engine::TweenPtr FadePreset::CreateTween(engine::Graphic& graphic,
                                         std::function<void()> onAnimationEndCallback) {
    return Paused(Fade(graphic, std::move(onAnimationEndCallback)));
}

engine::TweenPtr FadePreset::CreateTween(engine::CanvasGroup& canvasGroup,
                                         std::function<void()> onAnimationEndCallback) {
    return Paused(Fade(canvasGroup, std::move(onAnimationEndCallback)));
}

engine::TweenPtr FadePreset::Fade(engine::Graphic& graphic, std::function<void()> onAnimationEndCallback) {
    // The tween's lambdas keep this raw pointer, so the graphic must outlive the tween's last
    // update.
    auto* target = &graphic;
    auto tween =
        engine::Tweens::To([target] { return target->color.a; }, [target](float a) { target->color.a = a; },
                           targetAlpha, animationTime.Value());
    animationCurve.ApplyTo(*tween).SetDelay(delayTime.Value());
    if (onAnimationEndCallback) tween->OnComplete(std::move(onAnimationEndCallback));
    return tween;
}

engine::TweenPtr FadePreset::Fade(engine::CanvasGroup& canvasGroup,
                                  std::function<void()> onAnimationEndCallback) {
    auto* group = &canvasGroup;
    auto tween = engine::Tweens::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; },
                                    targetAlpha, animationTime.Value());
    // Delay and duration are read through Value() at each build, so later changes to the fields
    // don't reach this tween.
    animationCurve.ApplyTo(*tween).SetDelay(delayTime.Value());
    // Both flags go on whichever way the fade runs: a hidden group is deactivated anyway.
    tween->OnStart([group] { group->blocksRaycasts = true; });
    // Attached even without a callback, since the group must still become interactable; that comes
    // first, so the callback already sees it set.
    tween->OnComplete([group, callback = std::move(onAnimationEndCallback)] {
        group->interactable = true;
        if (callback) callback();
    });
    return tween;
}

}  // namespace Features::SimpleAnimation::CoreModule::Presets

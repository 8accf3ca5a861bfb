/*
 * Builds the tween that fades a label's characters and writes their starting alpha. CreateTween
 * gives a CharTimeline the character count, a start callback and a function that makes one
 * character's fade, then sets delay and end callback on the result. The callbacks hold plain
 * pointers to preset and animator, so both must outlive the sequence.
 */
#include "kit/SimpleAnimation/TextAddon/TextFadePreset.h"

#include <utility>

#include "kit/SimpleAnimation/TextAddon/CharTimeline.h"
#include "kit/SimpleAnimation/TextAddon/TextAnimator.h"

namespace Features::SimpleAnimation::TextAddon {

engine::TweenPtr TextFadePreset::CreateTween(TextAnimator& animator,
                                             std::function<void()> onAnimationEndCallback) {
    auto* target = &animator;
    const bool onDelayEnd = setStartValues == SetStartValuesType::OnDelayEnd;
    const CharTimeline timeline{animationTime, animationTimeMovePercent, reverseCharOrder, animationCurve};
    auto sequence = timeline.Build(
        animator.CharacterCount(),
        [this, target, onDelayEnd] {
            // For other settings this does nothing, and the start alpha has to be written by a
            // separate SetStartValues call.
            if (onDelayEnd) SetStartValues(*target);
        },
        [this, target](int i, float duration) { return target->DOFadeChar(i, targetAlpha, duration); });
    sequence->SetDelay(delayTime.Value());
    if (onAnimationEndCallback) sequence->OnComplete(std::move(onAnimationEndCallback));
    sequence->Pause();
    return sequence;
}

void TextFadePreset::SetStartValues(TextAnimator& animator) const {
    // Adding 0.5 rounds to nearest instead of cutting off: 0.5 gives 127.5 + 0.5 = 128. startAlpha
    // has to lie in 0 to 1 to fit the byte.
    const auto alpha = static_cast<unsigned char>(startAlpha * 255.0f + 0.5f);
    for (int i = 0, n = animator.CharacterCount(); i < n; ++i) {
        glm::u8vec4 color = animator.GetCharColor(i);
        color.a = alpha;
        animator.SetCharColor(i, color);
    }
}

}  // namespace Features::SimpleAnimation::TextAddon

/*
 * Builds the tween that moves a label's characters to their end offset and writes the offset they
 * start from. animateType decides which end of the path is the preset's offset and which is the
 * laid-out place. The start callback uses the preset and the animator through plain pointers, so
 * both must outlive the sequence.
 */
#include "kit/SimpleAnimation/TextAddon/TextMovePreset.h"

#include <utility>

#include "kit/SimpleAnimation/TextAddon/CharTimeline.h"
#include "kit/SimpleAnimation/TextAddon/TextAnimator.h"

namespace Features::SimpleAnimation::TextAddon {

engine::TweenPtr TextMovePreset::CreateTween(TextAnimator& animator,
                                             std::function<void()> onAnimationEndCallback) {
    auto* target = &animator;
    const bool onDelayEnd = setStartValues == SetStartValuesType::OnDelayEnd;
    // Copied now, so a later change to the preset does not move the end, while SetStartValues
    // reads the fields when it runs.
    const glm::vec3 end = GetTargetOffset();
    const CharTimeline timeline{animationTime, animationTimeMovePercent, reverseCharOrder, animationCurve};
    auto sequence = timeline.Build(
        animator.CharacterCount(),
        [this, target, onDelayEnd] {
            if (onDelayEnd) SetStartValues(*target);
        },
        [target, end](int i, float duration) { return target->DOOffsetChar(i, end, duration); });
    sequence->SetDelay(delayTime.Value());
    if (onAnimationEndCallback) sequence->OnComplete(std::move(onAnimationEndCallback));
    sequence->Pause();
    return sequence;
}

void TextMovePreset::SetStartValues(TextAnimator& animator) const {
    // The mirror of GetTargetOffset; change both together. With offset (0, -20, 0), FromValue runs
    // from there to zero and ToValue from zero to there.
    const glm::vec3 start = animateType == AnimateType::FromValue ? offset : glm::vec3(0.0f);
    for (int i = 0, n = animator.CharacterCount(); i < n; ++i) animator.SetCharOffset(i, start);
}

glm::vec3 TextMovePreset::GetTargetOffset() const {
    return animateType == AnimateType::FromValue ? glm::vec3(0.0f) : offset;
}

}  // namespace Features::SimpleAnimation::TextAddon

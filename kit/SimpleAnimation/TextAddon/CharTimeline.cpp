/*
 * Lays one tween per character onto a sequence with staggered starts, leaving the tween itself to
 * the caller's charTween.
 */
#include "kit/SimpleAnimation/TextAddon/CharTimeline.h"

#include <utility>

#include "engine/tween/Tweens.h"

namespace Features::SimpleAnimation::TextAddon {

std::shared_ptr<engine::Sequence> CharTimeline::Build(
    int characters, std::function<void()> atStart,
    const std::function<engine::TweenPtr(int, float)>& charTween) const {
    auto sequence = engine::Tweens::Sequence();
    sequence->InsertCallback(0.0f, std::move(atStart));
    // Leaving here avoids a division by zero below, and the sequence still carries the atStart
    // step.
    if (characters <= 0) return sequence;
    const float n = static_cast<float>(characters);
    // Read twice, as the two shares are: a range gives each its own draw.
    const float charDuration = animationTime.Value() * (animationTimeMovePercent / 100.0f) / n;
    // With a fixed time of 1, 60 percent and 4 characters, each plays for 0.15 and unreversed
    // starts fall at 0, 0.1, 0.2 and 0.3.
    const float charStep = animationTime.Value() * ((100.0f - animationTimeMovePercent) / 100.0f) / n;
    for (int i = 0; i < characters; ++i) {
        const int k = reverseCharOrder ? characters - i : i;
        auto tween = charTween(i, charDuration);
        animationCurve.ApplyTo(*tween);
        sequence->Insert(charStep * static_cast<float>(k), std::move(tween));
    }
    return sequence;
}

}  // namespace Features::SimpleAnimation::TextAddon

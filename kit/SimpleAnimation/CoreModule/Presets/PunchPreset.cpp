/*
 * Plays up to three punches on one transform, for scale, rotation and position, inside a single
 * sequence. Each enabled channel supplies the getter and setter for its punch, and its own
 * settings supply the rest.
 */
#include "kit/SimpleAnimation/CoreModule/Presets/PunchPreset.h"

#include <utility>

#include "engine/tween/Tweens.h"
#include "kit/SimpleAnimation/CoreModule/Core/ReducedMotion.h"
#include "kit/SimpleAnimation/CoreModule/Presets/TransformChannels.h"

namespace Features::SimpleAnimation::CoreModule::Presets {

namespace {

engine::TweenPtr Punch(const TransformChannel& channel, const PunchPreset::PunchSettings& settings) {
    auto tween =
        engine::Tweens::Punch(channel.get, channel.set, ReducedMotion::Amplitude(settings.strength),
                              settings.duration.Value(), settings.vibrato, settings.elasticity.Value());
    // The delay belongs to this punch alone, so channels joined in one sequence can begin at
    // different times.
    settings.curve.ApplyTo(*tween).SetDelay(settings.delay.Value());
    return tween;
}

}  // namespace

engine::TweenPtr PunchPreset::CreateTween(engine::Transform& transform,
                                          std::function<void()> onAnimationEndCallback) {
    // With no channel enabled the sequence stays empty. The callback is set on the sequence, not
    // on a punch, so it does not run per channel.
    auto sequence = engine::Tweens::Sequence();
    if (isPunchScaleEnabled) sequence->Join(Punch(ScaleChannel(transform), punchScaleSettings));
    if (isPunchRotationEnabled) sequence->Join(Punch(RotationChannel(transform), punchRotationSettings));
    if (isPunchPositionEnabled) sequence->Join(Punch(PositionChannel(transform), punchPositionSettings));
    if (onAnimationEndCallback) sequence->OnComplete(std::move(onAnimationEndCallback));
    return sequence;
}

}  // namespace Features::SimpleAnimation::CoreModule::Presets

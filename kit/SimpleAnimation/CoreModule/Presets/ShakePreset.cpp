/*
 * Plays up to three shakes on one transform, for scale, rotation and position, inside a single
 * sequence. Each enabled channel supplies the getter and setter for its shake, and its own
 * settings supply strength, duration, delay and curve.
 */
#include "kit/SimpleAnimation/CoreModule/Presets/ShakePreset.h"

#include <utility>

#include "engine/tween/Tweens.h"
#include "kit/SimpleAnimation/CoreModule/Core/ReducedMotion.h"
#include "kit/SimpleAnimation/CoreModule/Presets/TransformChannels.h"

namespace Features::SimpleAnimation::CoreModule::Presets {

namespace {

// Shared by all three channels and not among the serialized settings, so a preset cannot change
// it.
constexpr float kRandomness = 90.0f;

engine::TweenPtr Shake(const TransformChannel& channel, const ShakePreset::ShakeSettings& settings) {
    // Shake takes the duration before the strength, the reverse of Tweens::Punch, so the arguments
    // cannot be copied across.
    auto tween = engine::Tweens::Shake(channel.get, channel.set, settings.duration.Value(),
                                       ReducedMotion::Amplitude(settings.strength), settings.vibrato,
                                       kRandomness, true);
    settings.curve.ApplyTo(*tween).SetDelay(settings.delay.Value());
    return tween;
}

}  // namespace

engine::TweenPtr ShakePreset::CreateTween(engine::Transform& transform,
                                          std::function<void()> onAnimationEndCallback) {
    auto sequence = engine::Tweens::Sequence();
    if (isShakeScaleEnabled) sequence->Join(Shake(ScaleChannel(transform), shakeScaleSettings));
    if (isShakeRotationEnabled) sequence->Join(Shake(RotationChannel(transform), shakeRotationSettings));
    if (isShakePositionEnabled) sequence->Join(Shake(PositionChannel(transform), shakePositionSettings));
    // Set on the sequence, so one callback covers all the joined shakes.
    if (onAnimationEndCallback) sequence->OnComplete(std::move(onAnimationEndCallback));
    return sequence;
}

}  // namespace Features::SimpleAnimation::CoreModule::Presets

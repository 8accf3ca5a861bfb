#pragma once

#include <cstdint>
#include <functional>

#include <glm/vec3.hpp>

#include "engine/json/Field.h"
#include "engine/tween/Tween.h"
#include "kit/SimpleAnimation/CoreModule/Core/ChangableCurve.h"
#include "kit/SimpleAnimation/CoreModule/Core/ChangableFloat.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Features::SimpleAnimation::CoreModule::Presets {

// Shakes the local scale, rotation and position (each when enabled) together: random offsets up to
// strength that fade out, ending where each started.
class ShakePreset {
public:
    struct ShakeSettings {
        glm::vec3 strength{1.0f};
        std::int32_t vibrato = 10;
        ChangableFloat delay;
        ChangableFloat duration{0.3f};
        ChangableCurve curve;

        CATNOOK_FIELDS(ShakeSettings, strength, vibrato, delay, duration, curve)
    };

    ShakePreset() = default;
    virtual ~ShakePreset() = default;
    ShakePreset(const ShakePreset&) = default;
    ShakePreset& operator=(const ShakePreset&) = default;

    // A sequence of the enabled shakes from its start, in the order scale, rotation, position;
    // returned playing.
    virtual engine::TweenPtr CreateTween(engine::Transform& transform,
                                         std::function<void()> onAnimationEndCallback);

    bool isShakeScaleEnabled = false;
    ShakeSettings shakeScaleSettings;
    bool isShakeRotationEnabled = false;
    ShakeSettings shakeRotationSettings;
    bool isShakePositionEnabled = false;
    ShakeSettings shakePositionSettings;

    CATNOOK_FIELDS(ShakePreset, isShakeScaleEnabled, shakeScaleSettings, isShakeRotationEnabled,
                   shakeRotationSettings, isShakePositionEnabled, shakePositionSettings)
};

}  // namespace Features::SimpleAnimation::CoreModule::Presets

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

// Punches the local scale, rotation and position (each when enabled) together: each swings toward
// value + strength and back to where it started.
class PunchPreset {
public:
    struct PunchSettings {
        glm::vec3 strength{1.0f};
        std::int32_t vibrato = 10;
        ChangableFloat elasticity{1.0f};
        ChangableFloat delay;
        ChangableFloat duration{0.3f};
        ChangableCurve curve;

        CATNOOK_FIELDS(PunchSettings, strength, vibrato, elasticity, delay, duration, curve)
    };

    PunchPreset() = default;
    virtual ~PunchPreset() = default;
    PunchPreset(const PunchPreset&) = default;
    PunchPreset& operator=(const PunchPreset&) = default;

    // A sequence of the enabled punches from its start, in the order scale, rotation, position;
    // returned playing.
    virtual engine::TweenPtr CreateTween(engine::Transform& transform,
                                         std::function<void()> onAnimationEndCallback);

    bool isPunchScaleEnabled = false;
    PunchSettings punchScaleSettings;
    bool isPunchRotationEnabled = false;
    PunchSettings punchRotationSettings;
    bool isPunchPositionEnabled = false;
    PunchSettings punchPositionSettings;

    CATNOOK_FIELDS(PunchPreset, isPunchScaleEnabled, punchScaleSettings, isPunchRotationEnabled,
                   punchRotationSettings, isPunchPositionEnabled, punchPositionSettings)
};

}  // namespace Features::SimpleAnimation::CoreModule::Presets

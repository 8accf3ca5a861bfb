#pragma once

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

// Sets the local scale to startScale when built and scales it to targetScale.
class ScalePreset {
public:
    ScalePreset() = default;
    virtual ~ScalePreset() = default;
    ScalePreset(const ScalePreset&) = default;
    ScalePreset& operator=(const ScalePreset&) = default;

    // Returned paused.
    virtual engine::TweenPtr CreateTween(engine::Transform& transform,
                                         std::function<void()> onAnimationEndCallback);

    glm::vec3 startScale{0.0f};
    glm::vec3 targetScale{0.0f};
    ChangableFloat delayTime;
    ChangableFloat animationTime{0.3f};
    ChangableCurve animationCurve;

    CATNOOK_FIELDS(ScalePreset, startScale, targetScale, delayTime, animationTime, animationCurve)

protected:
    // The build left playing, for the loop variant.
    engine::TweenPtr Scale(engine::Transform& transform, std::function<void()> onAnimationEndCallback);
};

}  // namespace Features::SimpleAnimation::CoreModule::Presets

#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "engine/json/Field.h"
#include "engine/tween/Tween.h"
#include "kit/SimpleAnimation/CoreModule/Core/AnimateType.h"
#include "kit/SimpleAnimation/CoreModule/Core/ChangableCurve.h"
#include "kit/SimpleAnimation/CoreModule/Core/ChangableFloat.h"
#include "kit/SimpleAnimation/CoreModule/Core/SetStartValuesType.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Features::SimpleAnimation::CoreModule::Presets {

// Turns an object between its rest rotation and rest + offset (Euler degrees), the shortest way.
class RotatePreset {
public:
    enum class RotateSpace {
        Local = 0,
        World = 1,
    };

    RotatePreset() = default;
    virtual ~RotatePreset() = default;
    RotatePreset(const RotatePreset&) = default;
    RotatePreset& operator=(const RotatePreset&) = default;

    // Returned paused; applies the start values when its delay has run out (OnDelayEnd).
    virtual engine::TweenPtr CreateTween(engine::Transform& transform, glm::vec3 defaultRotation,
                                         std::function<void()> onAnimationEndCallback);

    // Euler degrees of the world or local rotation, each in [0, 360).
    glm::vec3 GetDefaultRotation(const engine::Transform& transform) const;
    void ResetValues(engine::Transform& transform, glm::vec3 defaultRotation) const;
    // Writes the start rotation: rest + offset for FromValue, the rest rotation for ToValue.
    void SetStartValues(engine::Transform& transform, glm::vec3 defaultRotation) const;

    glm::vec3 offset{0.0f};
    SetStartValuesType setStartValues = SetStartValuesType::OnAnimationStart;
    RotateSpace rotateSpace = RotateSpace::World;
    AnimateType animateType = AnimateType::FromValue;
    bool isResetValuesOnCompleted = true;
    ChangableFloat delayTime{0.0f};
    ChangableFloat animationTime{0.3f};
    ChangableCurve animationCurve;

    CATNOOK_FIELDS(RotatePreset, offset, setStartValues, rotateSpace, animateType, isResetValuesOnCompleted,
                   delayTime, animationTime, animationCurve)

protected:
    // The build left playing, for the loop variant.
    engine::TweenPtr Rotate(engine::Transform& transform, glm::vec3 defaultRotation,
                            std::function<void()> onAnimationEndCallback);
    // Calls the callback, then puts the object back at its rest rotation if asked to.
    std::function<void()> CompletionAction(engine::Transform& transform, glm::vec3 defaultRotation,
                                           std::function<void()> onAnimationEndCallback) const;

private:
    void Write(engine::Transform& transform, glm::vec3 eulerDegrees) const;
    engine::TweenPtr CreateBaseTween(engine::Transform& transform, glm::vec3 defaultRotation) const;
};

}  // namespace Features::SimpleAnimation::CoreModule::Presets

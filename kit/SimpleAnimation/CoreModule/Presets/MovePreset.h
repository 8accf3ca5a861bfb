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
class RectTransform;
class Transform;
}  // namespace engine

namespace Features::SimpleAnimation::CoreModule::Presets {

// Moves an object between its rest position and rest + offset, in local, world or anchored
// (UI rectangle, x and y only) space.
class MovePreset {
public:
    enum class MoveType {
        Local = 0,
        World = 1,
        Anchored = 2,
    };

    MovePreset() = default;
    virtual ~MovePreset() = default;
    MovePreset(const MovePreset&) = default;
    MovePreset& operator=(const MovePreset&) = default;

    // A two-step sequence: an instant step applying the start values (OnDelayEnd), then the move
    // after delayTime. Returned paused.
    virtual engine::TweenPtr CreateTween(engine::Transform& transform, glm::vec3 defaultPosition,
                                         std::function<void()> onAnimationEndCallback);
    // The move itself, applying the start values when its delay has run out (OnDelayEnd).
    virtual engine::TweenPtr CreateTween(engine::RectTransform& rectTransform, glm::vec3 defaultPosition,
                                         std::function<void()> onAnimationEndCallback);

    glm::vec3 GetDefaultPosition(const engine::Transform& transform) const;
    glm::vec3 GetDefaultPosition(const engine::RectTransform& rectTransform) const;
    void ResetValues(engine::Transform& transform, glm::vec3 defaultPosition) const;
    void ResetValues(engine::RectTransform& rectTransform, glm::vec3 defaultPosition) const;
    // Writes the start position: rest + offset for FromValue, the rest position for ToValue.
    void SetStartValues(engine::Transform& transform, glm::vec3 defaultPosition) const;
    void SetStartValues(engine::RectTransform& rectTransform, glm::vec3 defaultPosition) const;

    glm::vec3 offset{0.0f};
    SetStartValuesType setStartValues = SetStartValuesType::OnAnimationStart;
    MoveType moveType = MoveType::Local;
    AnimateType moveTargetType = AnimateType::FromValue;
    bool isResetValuesOnCompleted = true;
    ChangableFloat delayTime{0.0f};
    ChangableFloat animationTime{0.3f};
    ChangableCurve animationCurve;

    CATNOOK_FIELDS(MovePreset, offset, setStartValues, moveType, moveTargetType, isResetValuesOnCompleted,
                   delayTime, animationTime, animationCurve)

protected:
    // The builds left playing, for the loop variant.
    engine::TweenPtr Move(engine::Transform& transform, glm::vec3 defaultPosition,
                          std::function<void()> onAnimationEndCallback);
    engine::TweenPtr Move(engine::RectTransform& rectTransform, glm::vec3 defaultPosition,
                          std::function<void()> onAnimationEndCallback);
    // Calls the callback, then puts the object back at its rest position if asked to.
    std::function<void()> CompletionAction(engine::Transform& transform, glm::vec3 defaultPosition,
                                           std::function<void()> onAnimationEndCallback) const;

private:
    glm::vec3 StartPosition(glm::vec3 defaultPosition) const;
    glm::vec3 EndPosition(glm::vec3 defaultPosition) const;
    void Write(engine::Transform& transform, glm::vec3 position) const;
    engine::TweenPtr CreateBaseTween(engine::Transform& transform, glm::vec3 defaultPosition) const;
};

}  // namespace Features::SimpleAnimation::CoreModule::Presets

#pragma once
// The three values of a transform that punches and shakes move, as getter/setter pairs: local
// scale, local rotation (Euler degrees) and local position.

#include <functional>

#include <glm/vec3.hpp>

#include "engine/object/Transform.h"
#include "kit/SimpleAnimation/CoreModule/Presets/PresetMath.h"

namespace Features::SimpleAnimation::CoreModule::Presets {

struct TransformChannel {
    std::function<glm::vec3()> get;
    std::function<void(glm::vec3)> set;
};

inline TransformChannel ScaleChannel(engine::Transform& transform) {
    auto* t = &transform;
    return {[t] { return t->localScale; }, [t](glm::vec3 v) { t->localScale = v; }};
}

inline TransformChannel RotationChannel(engine::Transform& transform) {
    auto* t = &transform;
    return {[t] { return EulerDegrees(t->localRotation); },
            [t](glm::vec3 v) { t->localRotation = FromEulerDegrees(v); }};
}

inline TransformChannel PositionChannel(engine::Transform& transform) {
    auto* t = &transform;
    return {[t] { return t->localPosition; }, [t](glm::vec3 v) { t->localPosition = v; }};
}

}  // namespace Features::SimpleAnimation::CoreModule::Presets

#pragma once

#include <variant>

#include "engine/json/Field.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Features::SimpleAnimation {

// An easing in preset settings, given by name or as a custom curve over [0, 1].
struct ChangableCurve {
    using Easing = std::variant<engine::Ease, engine::AnimationCurve>;

    ChangableCurve() = default;
    ChangableCurve(engine::Ease ease);             // NOLINT: a named easing
    ChangableCurve(engine::AnimationCurve curve);  // NOLINT: a custom curve

    // What the tween applies: the named easing, or the curve sampled at normalized time.
    Easing ToEasing() const;
    operator Easing() const { return ToEasing(); }  // NOLINT
    // Sets the easing on a tween; returns it for chaining.
    engine::Tween& ApplyTo(engine::Tween& tween) const;

    bool toggle = true;  // true: named easing; false: custom curve
    engine::Ease easyValue = engine::Ease::InOutSine;
    engine::AnimationCurve curveValue = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    CATNOOK_FIELDS(ChangableCurve, toggle, easyValue, curveValue)
};

}  // namespace Features::SimpleAnimation

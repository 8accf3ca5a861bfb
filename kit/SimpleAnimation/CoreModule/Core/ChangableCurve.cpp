/*
 * Lets toggle decide between the named easing and the custom curve; each constructor sets it to
 * match its argument and leaves the other value at its default.
 */
#include "kit/SimpleAnimation/CoreModule/Core/ChangableCurve.h"

#include <utility>

namespace Features::SimpleAnimation {

ChangableCurve::ChangableCurve(engine::Ease ease) : toggle(true), easyValue(ease) {}

ChangableCurve::ChangableCurve(engine::AnimationCurve curve) : toggle(false), curveValue(std::move(curve)) {}

ChangableCurve::Easing ChangableCurve::ToEasing() const {
    if (toggle) return easyValue;
    return curveValue;
}

// Makes the same choice as ToEasing, so the two must change together.
engine::Tween& ChangableCurve::ApplyTo(engine::Tween& tween) const {
    return toggle ? tween.SetEase(easyValue) : tween.SetEase(curveValue);
}

}  // namespace Features::SimpleAnimation

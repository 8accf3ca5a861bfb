/*
 * Evaluates a keyframed curve by cubic Hermite interpolation. The constructor sorts the keys once,
 * and Evaluate relies on that order for its end checks and binary search. The two factories build
 * two-key curves that differ only in their tangents.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <utility>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys sharing a time keep their order and form a step.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // Negated so that NaN also returns here; otherwise the search below would yield end(), which
    // is then dereferenced.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;

    // First key after `time`; the segment starting before it always has a positive length.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs 0..1, hence the factor span. Linear(0, 0,
    // 2, 4) at 0.5: s = 0.25, giving 0.5625 + 0.625 - 0.1875 = 1.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero; with slope 0 the curve is a step, v0 up to t0 and v1 after
    // it.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    // Zero tangents leave only the h00 and h01 terms: from 0 to 1, a quarter of the way gives
    // 0.15625.
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

}  // namespace engine

#pragma once
// A keyframed curve with cubic Hermite segments, for shapes the Ease set does not cover. Used as a
// tween's easing it is sampled at progress 0..1, so such curves normally run from (0,0) to (1,1).

#include <string_view>
#include <vector>

#include "engine/json/Field.h"
#include "engine/tween/Keyframe.h"

namespace engine {

class AnimationCurve {
public:
    // Keys may come in any order; they are kept sorted by time. An empty curve evaluates to 0.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Value at `time`; before the first key or after the last, that key's value.
    float Evaluate(float time) const;

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // From (t0, v0) to (t1, v1), flat at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    // The keys in time order.
    const std::vector<Keyframe>& Keys() const { return keys_; }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine

// Saved as its list of keys.
template <>
struct engine::json::Adapter<engine::AnimationCurve> {
    using Stored = std::vector<engine::Keyframe>;
    static constexpr std::string_view kExpected = "a list of keys";
    static Stored Save(const engine::AnimationCurve& curve) { return curve.Keys(); }
    static bool Load(const Stored& keys, engine::AnimationCurve& curve) {
        curve = engine::AnimationCurve(keys);
        return true;
    }
};

#pragma once
// The standard easing curves. Each maps linear progress 0..1 to eased progress, 0 at 0 and 1 at 1;
// Back and Elastic overshoot in between, so callers must not assume the result stays in 0..1.

namespace engine {

// clang-format off: grouped by family
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};
// clang-format on

// Eased progress at t (clamped to 0..1). Throws std::invalid_argument for a value outside the enum.
float EvaluateEase(Ease ease, float t);

}  // namespace engine

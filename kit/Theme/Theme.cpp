/*
 * Holds the process-wide theme and changes its text and motion scales. Each setter refuses bad
 * values, passes the scale on to the labels or the tween runner, then calls Changed to tell the
 * screens. A reset registered with ProcessState puts both scales back to 1.
 */
#include "kit/Theme/Theme.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Label.h"

namespace kit {

namespace {
Theme& Instance() {
    static Theme theme;
    return theme;
}

constexpr float kMinTextScale = 0.5f;
constexpr float kMaxTextScale = 3.0f;
}  // namespace

float Contrast::Luminance(glm::vec4 colour) {
    auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(colour.r) + 0.7152f * linear(colour.g) + 0.0722f * linear(colour.b);
}

float Contrast::Ratio(glm::vec4 a, glm::vec4 b) {
    const float la = Luminance(a), lb = Luminance(b);
    // The 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

glm::vec4 Palette::TextOn(glm::vec4 face) const {
    // A tie goes to cocoa.
    return Contrast::Ratio(cocoa, face) >= Contrast::Ratio(onDark, face) ? cocoa : onDark;
}

Theme& Theme::Current() {
    return Instance();
}

void Theme::SetTextScale(float scale) {
    // NaN passes both comparisons, so it needs the finite check.
    if (!std::isfinite(scale) || scale < kMinTextScale || scale > kMaxTextScale) {
        engine::Log::Format(engine::LogLevel::Warning, "Theme: text scale {} is outside {}..{}; keeping {}",
                            scale, kMinTextScale, kMaxTextScale, textScale_);
        return;
    }
    if (scale == textScale_) return;
    textScale_ = scale;
    // Labels get the scale before subscribers hear of it.
    engine::Label::SetTextScale(scale);
    Changed();
}

void Theme::SetMotionScale(float scale) {
    if (!(scale > 0.0f) || !std::isfinite(scale)) {
        engine::Log::Format(engine::LogLevel::Warning,
                            "Theme: motion scale {} is not a positive number; keeping {}", scale,
                            motionScale_);
        return;
    }
    // Runs before the equality check, so a newer runner receives the scale even when it is
    // unchanged.
    if (auto* runner = engine::TweenRunner::Current()) runner->SetMotionScale(scale);
    if (scale == motionScale_) return;
    motionScale_ = scale;
    Changed();
}

void Theme::Changed() {
    // Moves first, so subscribers already see the new version.
    ++version_;
    changed_.Invoke();
}

namespace {
// The subscribers are kept: they let go with their own subscriptions.
[[maybe_unused]] const bool kStaticsRegistered =
    engine::ProcessState::Register(engine::ProcessState::Layer::Kit, [] {
        Theme& theme = Instance();
        theme.SetTextScale(1);
        theme.SetMotionScale(1);
    });
}  // namespace

}  // namespace kit

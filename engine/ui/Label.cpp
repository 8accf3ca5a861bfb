#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ProcessState.h"
#include "engine/ui/FontMetrics.h"

namespace engine {

namespace {
float textScale = 1;

[[maybe_unused]] const bool kStaticsRegistered =
    ProcessState::Register(ProcessState::Layer::Engine, [] { textScale = 1; });
}  // namespace

float Label::TextScale() {
    return textScale;
}

void Label::SetTextScale(float scale) {
    if (std::isfinite(scale) && scale > 0) textScale = scale;
}

TextStyle Label::ScaledStyle() const {
    TextStyle style = Style();
    style.fontSize *= textScale;
    style.maxFontSize *= textScale;
    style.minFontSize = std::min(style.minFontSize, style.fontSize);
    return style;
}

const TextLayout& Label::Layout(glm::vec2 size) const {
    const FontMetrics& metrics = FontMetrics::Current();
    const TextStyle style = ScaledStyle();
    if (size != laidSize_ || text != laidText_ || !(style == laidStyle_) || &metrics != laidMetrics_) {
        layout_ = TextLayout::Make(text, size, style, metrics);
        laidText_ = text;
        laidStyle_ = style;
        laidSize_ = size;
        laidMetrics_ = &metrics;
    }
    return layout_;
}

}  // namespace engine

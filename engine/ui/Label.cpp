/*
 * Caches a label's translation and its placed characters, redoing each only when a call finds its
 * inputs changed. Layout fetches ScaledStyle and Shown first, so a new text scale or language is
 * noticed by comparison and labels need no notification. The scale is one value shared by all
 * labels.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ProcessState.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/TextTranslation.h"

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
    // The finite check also turns away infinity, which would pass the > 0 test.
    if (std::isfinite(scale) && scale > 0) textScale = scale;
}

TextStyle Label::ScaledStyle() const {
    TextStyle style = Style();
    style.fontSize *= textScale;
    style.maxFontSize *= textScale;
    // A scale below 1 can take fontSize under the unscaled minimum: 20 at 0.5 is 10, so a minimum
    // of 12 drops to 10.
    style.minFontSize = std::min(style.minFontSize, style.fontSize);
    return style;
}

const std::string& Label::Shown() const {
    if (shownGeneration_ != TextTranslation::Generation() || text != shownSource_) {
        shown_ = TextTranslation::Translate(text);
        shownSource_ = text;
        shownGeneration_ = TextTranslation::Generation();
    }
    return shown_;
}

const TextLayout& Label::Layout(glm::vec2 size) const {
    const FontMetrics& metrics = FontMetrics::Current();
    const TextStyle style = ScaledStyle();
    const std::string& shown = Shown();
    // Metrics are compared by address; laidMetrics_ starts null, so the first call always lays
    // out.
    if (size != laidSize_ || shown != laidText_ || !(style == laidStyle_) || &metrics != laidMetrics_) {
        layout_ = TextLayout::Make(shown, size, style, metrics);
        laidText_ = shown;
        laidStyle_ = style;
        laidSize_ = size;
        laidMetrics_ = &metrics;
    }
    return layout_;
}

}  // namespace engine

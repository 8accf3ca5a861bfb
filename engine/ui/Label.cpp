#include "engine/ui/Label.h"

#include "engine/ui/FontMetrics.h"
#include "engine/ui/TextTranslation.h"

namespace engine {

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
    const TextStyle style = Style();
    const std::string& shown = Shown();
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

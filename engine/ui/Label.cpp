/*
 * Caches a label's text layout and rebuilds it when an input differs.
 */
#include "engine/ui/Label.h"

#include "engine/ui/FontMetrics.h"

namespace engine {

const TextLayout& Label::Layout(glm::vec2 size) const {
    const FontMetrics& metrics = FontMetrics::Current();
    const TextStyle style = Style();
    // Metrics are compared by address, and the initial null matches no real object, so the first
    // call builds the layout.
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

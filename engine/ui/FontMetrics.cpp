#include "engine/ui/FontMetrics.h"

namespace engine {

namespace {

// Averages of a DejaVu-like sans-serif face, as fractions of the font size.
class EstimatedMetrics final : public FontMetrics {
public:
    float Advance(char32_t character, bool bold, float size) const override {
        if (character == U' ') return size * 0.32f;
        return size * (bold ? 0.62f : 0.57f);
    }
    float LineHeight(float size) const override { return size * 1.17f; }
    float Ascent(float size) const override { return size * 0.93f; }
};

const EstimatedMetrics kEstimate;
const FontMetrics* current = nullptr;

}  // namespace

const FontMetrics& FontMetrics::Current() {
    return current ? *current : kEstimate;
}

void FontMetrics::Use(const FontMetrics* metrics) {
    current = metrics;
}

}  // namespace engine

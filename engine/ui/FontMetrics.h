#pragma once
// Character widths and line heights for laying out text. The desktop frontend installs its
// fonts' real metrics; without one (headless runs, engine tests) a fixed estimate close to a
// sans-serif font is used, so layouts still wrap and fit sensibly.

namespace engine {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    // Horizontal advance of one character, in the units of size.
    virtual float Advance(char32_t character, bool bold, float size) const = 0;
    // Distance between baselines of consecutive lines, and from a line's top to its baseline.
    virtual float LineHeight(float size) const = 0;
    virtual float Ascent(float size) const = 0;

    // The metrics in use; Use(nullptr) goes back to the estimate.
    static const FontMetrics& Current();
    static void Use(const FontMetrics* metrics);
};

}  // namespace engine

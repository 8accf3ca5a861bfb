#pragma once
// Places a label's rich text in its rectangle: wrapped at spaces (a word wider than the line is
// broken between characters), aligned left, centre or right and top, middle or bottom, and at a
// size that fits. Each character keeps its own position, so effects that move characters one by
// one start from where the text would be drawn.

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/RichText.h"

namespace engine {

class FontMetrics;

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

struct TextStyle {
    float fontSize = 36;
    // Grows or shrinks the text to the largest size in [minFontSize, maxFontSize] that fits.
    bool autoSize = false;
    // Shrinks from fontSize down to minFontSize until the text fits: its lines within the width,
    // their block within the height and no word broken between characters. On by default, so a
    // longer text or a larger text scale stays in its box; off, the text keeps its size and may
    // overflow.
    bool shrinkToFit = true;
    float minFontSize = 12;
    float maxFontSize = 160;
    HorizontalAlignment alignment = HorizontalAlignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
    bool wrap = true;

    bool operator==(const TextStyle&) const = default;
};

struct LaidCharacter {
    // The character's UTF-8 bytes.
    std::string text;
    // Baseline origin, from the rectangle's bottom left corner, y up.
    glm::vec2 position{0};
    float advance = 0;
    bool bold = false;
    // Unset: the label's own colour.
    std::optional<TextColour> color;
    std::size_t line = 0;
    // The character's place among the text's characters (tags and line breaks do not count, the
    // spaces dropped at wraps do), the index per-character effects address it by.
    std::size_t index = 0;
};

struct TextLayout {
    // The size the text was laid out at.
    float fontSize = 0;
    float lineHeight = 0;
    // Visible characters in reading order (spaces where a line wraps are dropped).
    std::vector<LaidCharacter> characters;
    std::size_t lineCount = 0;
    // Whether the text fits its rectangle at fontSize, with no word broken.
    bool fits = true;

    static TextLayout Make(std::string_view richText, glm::vec2 size, const TextStyle& style,
                           const FontMetrics& metrics);
    // The text's characters in the order `index` counts them, unplaced (position and advance 0,
    // line = the paragraph), whatever size the text is later laid out at.
    static std::vector<LaidCharacter> Characters(std::string_view richText);
};

}  // namespace engine

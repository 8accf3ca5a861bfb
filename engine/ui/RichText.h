#pragma once
// The rich-text tags labels carry: <color=#RRGGBB> ... </color> and <b> ... </b>, nestable.
// Anything else that looks like a tag is shown as text, as is a malformed colour.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>


namespace engine {

struct TextColour {
    std::uint8_t r = 0, g = 0, b = 0;

    bool operator==(const TextColour&) const = default;
};

struct TextRun {
    std::string text;
    // Unset: the label's own colour.
    std::optional<TextColour> color;
    bool bold = false;

    bool operator==(const TextRun&) const = default;
};

class RichText {
public:
    // Runs in order, one line each: a newline starts a new line (an empty vector is an empty line).
    static std::vector<std::vector<TextRun>> Parse(std::string_view text);
};

}  // namespace engine

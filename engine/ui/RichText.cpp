/*
 * Splits marked-up text into lines of styled runs in a single left-to-right pass. Characters
 * gather in a pending string, which a recognised tag or a newline turns into a run under the style
 * in force so far. Bold depth and the colour stack carry over line breaks, so a tag may close
 * lines after it opened.
 */
#include "engine/ui/RichText.h"

#include <charconv>

namespace engine {

namespace {

std::optional<TextColour> HexColour(std::string_view hex) {
    if (hex.size() != 7 || hex[0] != '#') return std::nullopt;
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(hex.data() + 1, hex.data() + hex.size(), value, 16);
    // Parsing stops at the first non-hex character without an error, so the end check is what
    // rejects "#12G456".
    if (ec != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
    // The casts keep the low eight bits: #FF8000 gives 255, 128 and 0.
    return TextColour{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                      static_cast<std::uint8_t>(value)};
}

}  // namespace

std::vector<std::vector<TextRun>> RichText::Parse(std::string_view text) {
    std::vector<std::vector<TextRun>> lines(1);
    std::vector<TextColour> colours;
    int bold = 0;
    std::string pending;
    // Must run before bold or colours change, since the run takes the style held now. A run styled
    // like its neighbour joins it, so an empty bold pair between two letters leaves one run.
    auto flush = [&] {
        if (pending.empty()) return;
        TextRun run{std::move(pending), std::nullopt, bold > 0};
        if (!colours.empty()) run.color = colours.back();
        pending.clear();
        auto& line = lines.back();
        if (!line.empty() && line.back().color == run.color && line.back().bold == run.bold)
            line.back().text += run.text;
        else
            line.push_back(std::move(run));
    };

    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            flush();
            lines.emplace_back();
            ++i;
            continue;
        }
        if (c == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                bool known = true;
                if (tag == "b") {
                    flush();
                    ++bold;
                } else if (tag == "/b" && bold > 0) {
                    flush();
                    --bold;
                } else if (tag == "/color" && !colours.empty()) {
                    flush();
                    colours.pop_back();
                } else if (tag.starts_with("color=")) {
                    const auto colour = HexColour(tag.substr(6));
                    if (colour) {
                        flush();
                        colours.push_back(*colour);
                    } else {
                        known = false;
                    }
                } else {
                    // An unmatched closing tag lands here too and stays text.
                    known = false;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only this one character is taken as text, so a real tag that starts inside a false one
        // is still found.
        pending += c;
        ++i;
    }
    flush();
    return lines;
}

}  // namespace engine

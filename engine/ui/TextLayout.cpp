/*
 * Turns tagged text into placed characters in three stages: Paragraphs splits it into numbered
 * characters, Wrap breaks those into lines at one font size, and Make chooses the size and
 * positions the lines. Parsing does not depend on size, so Make parses once and repeats only Wrap
 * for each size it tries. Lines point into the paragraphs instead of copying them, so the
 * paragraphs must outlive the lines unchanged. Characters stops after the first stage, which keeps
 * its numbering equal to Make's.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/FontMetrics.h"

namespace engine {

namespace {

struct Character {
    std::string text;
    char32_t code = 0;
    bool bold = false;
    std::optional<TextColour> color;
    std::size_t index = 0;
};

// Decodes one UTF-8 sequence at i (a malformed byte stands for itself).
std::size_t SequenceLength(std::string_view s, std::size_t i, char32_t& code) {
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 1;
    // A sequence cut off by the end of the string counts as a single byte, so the loop below never
    // reads past the end.
    if (i + length > s.size()) length = 1;
    // The mask keeps the lead byte's payload bits. For three bytes 0xFF >> 4 is 0x0F, so E2 82 AC
    // starts at 0x2, then becomes 0x82 and finally 0x20AC.
    code = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        // Only the lead byte is consumed, so decoding resumes right after it and a valid character
        // there is not swallowed.
        if ((next >> 6) != 0x2) {
            code = lead;
            return 1;
        }
        code = (code << 6) | (next & 0x3F);
    }
    return length;
}

using Paragraph = std::vector<Character>;

std::vector<Paragraph> Paragraphs(std::string_view richText) {
    std::vector<Paragraph> paragraphs;
    std::size_t index = 0;
    for (const auto& line : RichText::Parse(richText)) {
        // Added even when the line has no runs, so a blank line still becomes a paragraph and
        // later takes up a line's height.
        Paragraph& paragraph = paragraphs.emplace_back();
        for (const auto& run : line)
            for (std::size_t i = 0; i < run.text.size();) {
                char32_t code = 0;
                const std::size_t n = SequenceLength(run.text, i, code);
                // The index runs on across runs and paragraphs and is given before wrapping, so a
                // character keeps it at every font size.
                paragraph.push_back({run.text.substr(i, n), code, run.bold, run.color, index++});
                i += n;
            }
    }
    return paragraphs;
}

struct Line {
    std::vector<const Character*> characters;
    std::vector<float> advances;
    float width = 0;
    // The line ends inside a word that was too wide for a line of its own.
    bool breaksWord = false;
};

std::vector<Line> Wrap(const std::vector<Paragraph>& paragraphs, float width, bool wrap, float size,
                       const FontMetrics& metrics) {
    std::vector<Line> lines;
    for (const Paragraph& paragraph : paragraphs) {
        Line line;
        // Where the current line may break: after its last space.
        std::size_t breakAt = 0;
        float x = 0;
        auto finish = [&](Line& l) {
            // Trailing spaces go before the width is summed, so they neither shift centred or
            // right-aligned lines nor make a line count as too wide.
            while (!l.characters.empty() && l.characters.back()->code == U' ') {
                l.characters.pop_back();
                l.advances.pop_back();
            }
            l.width = 0;
            for (float a : l.advances) l.width += a;
            lines.push_back(std::move(l));
            l = Line{};
        };
        for (const Character& c : paragraph) {
            const float advance = metrics.Advance(c.code, c.bold, size);
            // A space never triggers a wrap; it may hang past the width until finish trims it. The
            // check for an empty line lets a character wider than the whole width still take a
            // place.
            if (wrap && c.code != U' ' && x + advance > width && !line.characters.empty()) {
                Line rest;
                line.breaksWord = breakAt == 0;
                // With width 10 and advances of 2, "ab cdef" overflows at e (10 + 2) with breakAt
                // 3: "ab " ends the line, and "cd" moves down, making x 4 before e is added.
                if (breakAt > 0) {
                    rest.characters.assign(line.characters.begin() + static_cast<std::ptrdiff_t>(breakAt),
                                           line.characters.end());
                    rest.advances.assign(line.advances.begin() + static_cast<std::ptrdiff_t>(breakAt),
                                         line.advances.end());
                    line.characters.resize(breakAt);
                    line.advances.resize(breakAt);
                }
                finish(line);
                line = std::move(rest);
                // The characters carried over follow the last space, so they contain none and the
                // new line has no break point yet.
                breakAt = 0;
                x = 0;
                for (float a : line.advances) x += a;
            }
            // Spaces that would start a wrapped line are dropped.
            if (c.code == U' ' && line.characters.empty() && !lines.empty() && &c != &paragraph.front())
                continue;
            line.characters.push_back(&c);
            line.advances.push_back(advance);
            x += advance;
            if (c.code == U' ') breakAt = line.characters.size();
        }
        finish(line);
    }
    return lines;
}

// The 0.01 absorbs rounding in the summed advances and line heights. A broken word fails the fit
// even if its lines are narrow enough, which is what sends Make on to smaller sizes. With wrapping
// off no word is broken, so width and height alone decide.
bool Fits(const std::vector<Line>& lines, glm::vec2 size, float lineHeight) {
    if (static_cast<float>(lines.size()) * lineHeight > size.y + 0.01f) return false;
    return std::all_of(lines.begin(), lines.end(),
                       [&](const Line& l) { return !l.breaksWord && l.width <= size.x + 0.01f; });
}

}  // namespace

TextLayout TextLayout::Make(std::string_view richText, glm::vec2 size, const TextStyle& style,
                            const FontMetrics& metrics) {
    const auto paragraphs = Paragraphs(richText);
    auto attempt = [&](float fontSize) { return Wrap(paragraphs, size.x, style.wrap, fontSize, metrics); };

    float fontSize = style.fontSize;
    std::vector<Line> lines = attempt(fontSize);
    if (style.autoSize || (style.shrinkToFit && !Fits(lines, size, metrics.LineHeight(fontSize)))) {
        // The largest whole size that fits, found by halving the range.
        // Never above the text's own size: a small text that does not fit gets no larger.
        const float low = std::max(
            1.0f,
            std::floor(std::min(style.minFontSize, style.autoSize ? style.maxFontSize : style.fontSize)));
        // A fontSize of 10 with a minimum of 12 gives low = high = 10 when only shrinking, so the
        // search is skipped and the text stays at 10.
        const float high = std::max(low, std::floor(style.autoSize ? style.maxFontSize : style.fontSize));
        int lo = static_cast<int>(low);
        int hi = static_cast<int>(high);
        // This relies on larger sizes not fitting once a smaller one fails. If nothing fits, lo
        // stays at the low end and the layout reports fits as false.
        while (lo < hi) {
            // Rounding up keeps the loop moving: for 12 and 13 mid is 13, whereas rounding down
            // would give 12 and set lo to itself forever.
            const int mid = (lo + hi + 1) / 2;
            if (Fits(attempt(static_cast<float>(mid)), size, metrics.LineHeight(static_cast<float>(mid))))
                lo = mid;
            else
                hi = mid - 1;
        }
        fontSize = static_cast<float>(lo);
        lines = attempt(fontSize);
    }

    TextLayout layout;
    layout.fontSize = fontSize;
    layout.lineHeight = metrics.LineHeight(fontSize);
    layout.lineCount = lines.size();
    layout.fits = Fits(lines, size, layout.lineHeight);
    const float block = static_cast<float>(lines.size()) * layout.lineHeight;
    float top = size.y;  // y up: the first line's top
    // In a height of 100, a block of 60 starts at 80, leaving 20 above and below. A block of 140
    // starts at 120 and overflows equally at both ends.
    if (style.verticalAlignment == VerticalAlignment::Middle) top = (size.y + block) / 2;
    if (style.verticalAlignment == VerticalAlignment::Bottom) top = block;
    const float ascent = metrics.Ascent(fontSize);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        float x = 0;
        if (style.alignment == HorizontalAlignment::Center) x = (size.x - line.width) / 2;
        if (style.alignment == HorizontalAlignment::Right) x = size.x - line.width;
        // With top 80, line height 30 and ascent 24, the second line's baseline is 80 - 30 - 24 =
        // 26.
        const float baseline = top - static_cast<float>(i) * layout.lineHeight - ascent;
        for (std::size_t k = 0; k < line.characters.size(); ++k) {
            const Character& c = *line.characters[k];
            layout.characters.push_back(
                {c.text, {x, baseline}, line.advances[k], c.bold, c.color, i, c.index});
            x += line.advances[k];
        }
    }
    return layout;
}

std::vector<LaidCharacter> TextLayout::Characters(std::string_view richText) {
    std::vector<LaidCharacter> characters;
    const auto paragraphs = Paragraphs(richText);
    for (std::size_t line = 0; line < paragraphs.size(); ++line)
        for (const Character& c : paragraphs[line])
            characters.push_back({c.text, {0, 0}, 0, c.bold, c.color, line, c.index});
    return characters;
}

}  // namespace engine

/*
 * Turns an English text table inside out, so that a finished label text leads back to its key. The
 * constructor cuts each text at its placeholders: texts without any go into a hash map, the others
 * become templates sorted by literal length. Find tries the map first, then hands the templates
 * one by one to Fill, which reads the placeholder values back out of the text.
 */
#include "game/Systems/LanguageSystem/TextTranslator.h"

#include <algorithm>

namespace catnook {

namespace {
constexpr int kMaxPlaceholders = 5;

// The placeholder number (0-based) at `at` when the text holds "{1}".."{5}" there.
std::optional<int> PlaceholderAt(const std::string& text, std::size_t at) {
    // The size test comes first so that the two reads after it stay inside the text. "{12}" has no
    // brace in third place and stays literal text.
    if (at + 2 >= text.size() || text[at] != '{' || text[at + 2] != '}') return std::nullopt;
    const int number = text[at + 1] - '0';
    if (number < 1 || number > kMaxPlaceholders) return std::nullopt;
    return number - 1;
}
}  // namespace

TextTranslator::TextTranslator(const std::map<std::string, std::string>& english) {
    for (const auto& [key, text] : english) {
        // Starting with one empty piece keeps the pieces one ahead of the slots. "Level {1}" ends
        // as pieces "Level " and "", slots {0} and literal length 6.
        Template shape{key, {""}, {}, 0};
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (const auto slot = PlaceholderAt(text, i)) {
                shape.slots.push_back(*slot);
                shape.pieces.emplace_back();
                // Skips the digit; the loop's own step then passes the closing brace.
                i += 2;
            } else {
                shape.pieces.back().push_back(text[i]);
                ++shape.literalLength;
            }
        }
        // When two keys share an English text, the first in key order keeps it.
        if (shape.slots.empty())
            exact_.try_emplace(text, key);
        else
            templates_.push_back(std::move(shape));
    }
    // The stable sort leaves equally long templates in key order, so the same text finds the same
    // key on each run.
    std::stable_sort(templates_.begin(), templates_.end(),
                     [](const Template& a, const Template& b) { return a.literalLength > b.literalLength; });
}

std::optional<TextTranslator::Match> TextTranslator::Find(const std::string& text) const {
    if (const auto it = exact_.find(text); it != exact_.end()) return Match{it->second, {}};
    for (const auto& shape : templates_)
        if (auto values = Fill(shape, text)) return Match{shape.key, std::move(*values)};
    return std::nullopt;
}

std::optional<std::vector<std::string>> TextTranslator::Fill(const Template& shape, const std::string& text) {
    const std::string& first = shape.pieces.front();
    const std::string& last = shape.pieces.back();
    // The length test also keeps the first and last pieces from overlapping in a short text, so
    // `end` cannot start out below `at`.
    if (text.size() < shape.literalLength || !text.starts_with(first) || !text.ends_with(last))
        return std::nullopt;
    const int count = *std::max_element(shape.slots.begin(), shape.slots.end()) + 1;
    std::vector<std::optional<std::string>> values(static_cast<std::size_t>(count));
    std::size_t at = first.size();
    const std::size_t end = text.size() - last.size();
    for (std::size_t s = 0; s < shape.slots.size(); ++s) {
        // Each value runs to the next literal piece (the last one to where the closing piece starts).
        std::size_t stop = end;
        if (s + 1 < shape.slots.size()) {
            const std::string& next = shape.pieces[s + 1];
            // Searching from at + 1 leaves the value at least one character. Two placeholders with
            // nothing between them give no place to split, so such a template never matches.
            stop = next.empty() ? std::string::npos : text.find(next, at + 1);
            if (stop == std::string::npos || stop > end) return std::nullopt;
        }
        // Refuses an empty value, and also a middle piece that was found running into the closing
        // one, which leaves `at` beyond `end`.
        if (stop <= at) return std::nullopt;
        std::string value = text.substr(at, stop - at);
        auto& slot = values[static_cast<std::size_t>(shape.slots[s])];
        // A placeholder used twice must read the same both times.
        if (slot && *slot != value) return std::nullopt;
        slot = std::move(value);
        at = stop + (s + 1 < shape.slots.size() ? shape.pieces[s + 1].size() : 0);
    }
    std::vector<std::string> filled;
    // A number the template skips still takes its place: with "{2}" alone, the value for {1} is an
    // empty string.
    for (auto& value : values) filled.push_back(value.value_or(""));
    return filled;
}

std::vector<std::string> TextTranslator::Placeholders(const std::string& text) {
    std::vector<std::string> found;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (const auto slot = PlaceholderAt(text, i)) {
            std::string name = text.substr(i, 3);
            if (std::find(found.begin(), found.end(), name) == found.end()) found.push_back(std::move(name));
            i += 2;
        }
    return found;
}

}  // namespace catnook

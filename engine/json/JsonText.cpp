/*
 * Scans the raw bytes for nesting depth first and builds a tree only when that passes; a nlohmann
 * exception becomes a filled Error and an empty result.
 */
#include "engine/json/JsonText.h"

#include <fmt/format.h>

namespace engine::json {

std::optional<std::size_t> JsonText::TooDeepAt(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    bool inText = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            // Counts before comparing, so exactly `limit` levels pass: with limit 2, "[[[" returns
            // index 2.
            if (++depth > limit) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // The depth check above keeps a stray closer from wrapping the unsigned count below
            // zero.
            --depth;
        }
    }
    return std::nullopt;
}

std::optional<nlohmann::ordered_json> JsonText::Parse(std::string_view text, Error& error) {
    // 65 opening brackets stop the scan at index 64, which the message gives as byte 65.
    if (const auto at = TooDeepAt(text)) {
        // No byte of its own: the message says where, and why, which a position alone would not.
        error = {fmt::format("nested deeper than {} lists and objects at byte {}", kMaxDepth, *at + 1),
                 std::nullopt};
        return std::nullopt;
    }
    try {
        return nlohmann::ordered_json::parse(text.begin(), text.end());
    } catch (const nlohmann::ordered_json::parse_error& e) {
        // parse_error derives from exception, so its handler must come first or the byte position
        // would be lost.
        error = {e.what(), e.byte};
    } catch (const nlohmann::ordered_json::exception& e) {
        error = {e.what(), std::nullopt};
    }
    return std::nullopt;
}

}  // namespace engine::json

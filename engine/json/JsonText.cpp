/*
 * Parses JSON text and turns the parser's exceptions into an empty result with an error.
 */
#include "engine/json/JsonText.h"

namespace engine::json {

std::optional<nlohmann::ordered_json> JsonText::Parse(std::string_view text, Error& error) {
    try {
        return nlohmann::ordered_json::parse(text.begin(), text.end());
    } catch (const nlohmann::ordered_json::parse_error& e) {
        // Only parse_error carries a byte position, so it is caught before its base class.
        error = {e.what(), e.byte};
    } catch (const nlohmann::ordered_json::exception& e) {
        error = {e.what(), std::nullopt};
    }
    return std::nullopt;
}

}  // namespace engine::json

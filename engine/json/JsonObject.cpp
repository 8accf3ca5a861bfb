/*
 * Supplies the steps of saving and loading records that do not depend on the record type, for the
 * templates in the header. Saving widens floats and prints the finished tree. Loading parses the
 * text, and each value that does not fit its field adds a line to a shared error list, which is
 * joined into one message at the end.
 */
#include "engine/json/JsonObject.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/json/JsonText.h"

namespace engine::json::detail {

namespace {
std::string_view KindName(const nlohmann::ordered_json& value) {
    switch (value.type()) {
        case nlohmann::ordered_json::value_t::null:
            return "null";
        case nlohmann::ordered_json::value_t::boolean:
            return "a boolean";
        case nlohmann::ordered_json::value_t::number_integer:
        case nlohmann::ordered_json::value_t::number_unsigned:
            return "an integer";
        case nlohmann::ordered_json::value_t::number_float:
            return "a fractional number";
        case nlohmann::ordered_json::value_t::string:
            return "a text";
        case nlohmann::ordered_json::value_t::array:
            return "a list";
        case nlohmann::ordered_json::value_t::object:
            return "an object";
        default:
            return "an unsupported value";
    }
}
}  // namespace

std::string Dump(const nlohmann::ordered_json& value) {
    try {
        return value.dump();
    } catch (const nlohmann::ordered_json::type_error& e) {
        // Invalid UTF-8 in a text field: save the rest rather than lose the whole record.
        Log::Format(LogLevel::Warning, "json: replacing invalid text while saving: {}", e.what());
        // An indent of -1 keeps the compact form; invalid bytes become U+FFFD.
        return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
}

bool Parse(std::string_view text, nlohmann::ordered_json& out, std::string& error) {
    JsonText::Error failure;
    auto parsed = JsonText::Parse(text, failure);
    if (!parsed) {
        error = fmt::format("not valid JSON: {}", failure.message);
        return false;
    }
    // Reached only on success, so a failed parse leaves the caller's value as it was.
    out = std::move(*parsed);
    return true;
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

double WidenFloat(float value) {
    // Infinity and NaN have no JSON number: the library prints them as null, which a float field
    // then refuses on loading.
    if (!std::isfinite(value)) return value;
    char buffer[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float:
    // 0.1f gives 0.1, where a plain cast to double would print 0.10000000149011612.
    const auto printed = std::to_chars(buffer, buffer + sizeof buffer, value);
    double widened = value;
    std::from_chars(buffer, printed.ptr, widened);
    // Reading back rounds twice (text to double, double to float); for the rare float where that
    // lands on a neighbour, the exact value (printed longer) is kept instead.
    return static_cast<float>(widened) == value ? widened : static_cast<double>(value);
}

bool FitsFloat(double value) {
    // Narrowing a finite double beyond the float range is undefined, so 1e39 is refused (the
    // largest float is about 3.4e38).
    return !std::isfinite(value) || std::fabs(value) <= std::numeric_limits<float>::max();
}

std::string MemberPath(const std::string& parent, std::string_view name) {
    // The root's path is empty, so its member reads "pos" and a member inside that one "pos.x".
    return parent.empty() ? std::string(name) : parent + "." + std::string(name);
}

bool Mismatch(const std::string& path, std::string_view expected, const nlohmann::ordered_json& found,
              Errors& errors) {
    // Returning false lets a decoder report and fail in one return statement.
    errors.push_back(fmt::format("{}: expected {}, found {}", path, expected, KindName(found)));
    return false;
}

bool OutOfRange(const std::string& path, const nlohmann::ordered_json& found, Errors& errors) {
    errors.push_back(fmt::format("{}: {} is out of range", path, found.dump()));
    return false;
}

std::string JoinErrors(const Errors& errors) {
    std::string joined;
    for (const auto& e : errors) {
        if (!joined.empty()) joined += "; ";
        joined += e;
    }
    return joined;
}

}  // namespace engine::json::detail

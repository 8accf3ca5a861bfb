/*
 * Supplies the parts of the tolerant configuration reader that do not depend on the field type:
 * parsing, member lookup, scalar conversion and error logging. The header's templates walk records
 * and containers, find each member with FindMember and end in a DecodeScalar overload. An overload
 * writes its output only on success, and otherwise returns through BadValue, which is how an
 * unreadable value leaves its field alone.
 */
#include "sdk/Vantorell/RemoteConfig/LenientJson.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/json/JsonText.h"

namespace vantorell {

namespace {
// Folds ASCII letters only and ignores the locale, so other bytes must match exactly.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
// Keeps log lines short: a longer dump is cut to 57 bytes plus "...", 60 in all. The replace
// handler keeps invalid UTF-8 from throwing while an error is being logged.
std::string Shorten(const nlohmann::ordered_json& value) {
    std::string text = value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    return text;
}
}  // namespace

// The error text is written only on failure; after a success it holds whatever the caller had in
// it.
std::optional<nlohmann::ordered_json> LenientJson::Parse(std::string_view text, std::string& error) {
    engine::json::JsonText::Error failure;
    auto parsed = engine::json::JsonText::Parse(text, failure);
    if (!parsed) error = std::move(failure.message);
    return parsed;
}

bool LenientJson::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// The exact pass comes first so that, with both "Key" and "key" present, each name finds its own
// member. Otherwise the first match in text order wins. The pointer refers into the object and
// lives no longer than it does.
const nlohmann::ordered_json* LenientJson::FindMember(const nlohmann::ordered_json& object,
                                                      std::string_view name) {
    const auto exact = object.find(name);
    if (exact != object.end()) return &*exact;
    for (const auto& [key, value] : object.items())
        if (EqualsIgnoreCase(key, name)) return &value;
    return nullptr;
}

std::optional<bool> LenientJson::ParseBool(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return std::nullopt;
    const auto last = text.find_last_not_of(" \t\r\n");
    const std::string_view word = text.substr(first, last - first + 1);
    if (EqualsIgnoreCase(word, "true")) return true;
    if (EqualsIgnoreCase(word, "false")) return false;
    return std::nullopt;
}

// Always returns false, so a decoder can log and fail in one return statement.
bool LenientJson::BadValue(const std::string& path, std::string_view expected,
                           const nlohmann::ordered_json& found) {
    engine::Log::Format(engine::LogLevel::Error,
                        "Remote config: {} should be {} but is {}; it keeps its value", path, expected,
                        Shorten(found));
    return false;
}

std::string LenientJson::MemberPath(const std::string& parent, std::string_view name) {
    return parent.empty() ? std::string(name) : fmt::format("{}.{}", parent, name);
}

bool LenientJson::DecodeScalar(const nlohmann::ordered_json& json, bool& out, const std::string& path) {
    if (json.is_boolean()) {
        out = json.get<bool>();
        return true;
    }
    if (json.is_string())
        if (auto value = ParseBool(json.get_ref<const std::string&>())) {
            out = *value;
            return true;
        }
    return BadValue(path, "true or false", json);
}

bool LenientJson::DecodeScalar(const nlohmann::ordered_json& json, int& out, const std::string& path) {
    // Unsigned must be tested first, because the library also counts unsigned values as integers.
    // 3000000000 fits no int, so it falls through to the error at the end.
    if (json.is_number_unsigned()) {
        const auto v = json.get<std::uint64_t>();
        if (std::in_range<int>(v)) {
            out = static_cast<int>(v);
            return true;
        }
    } else if (json.is_number_integer()) {
        const auto v = json.get<std::int64_t>();
        if (std::in_range<int>(v)) {
            out = static_cast<int>(v);
            return true;
        }
    } else if (json.is_number_float()) {
        const double v = json.get<double>();
        // 5.0 is accepted as 5 and 5.5 is refused. The range is checked before the cast, since
        // casting a double beyond int's range is undefined.
        if (std::isfinite(v) && v == std::trunc(v) && v >= std::numeric_limits<int>::min() &&
            v <= std::numeric_limits<int>::max()) {
            out = static_cast<int>(v);
            return true;
        }
    }
    return BadValue(path, "a whole number", json);
}

bool LenientJson::DecodeScalar(const nlohmann::ordered_json& json, double& out, const std::string& path) {
    if (!json.is_number()) return BadValue(path, "a number", json);
    out = json.get<double>();
    return true;
}

bool LenientJson::DecodeScalar(const nlohmann::ordered_json& json, std::string& out,
                               const std::string& path) {
    if (json.is_string()) {
        out = json.get<std::string>();
        return true;
    }
    // Null succeeds without touching the text, so a default stays in place; an optional field
    // never gets here with null, as Decode resets it first.
    if (json.is_null()) return true;
    if (json.is_boolean() || json.is_number()) {
        // Stores the JSON spelling, so 5 becomes "5" and true becomes "true".
        out = json.dump();
        return true;
    }
    return BadValue(path, "a text", json);
}

}  // namespace vantorell

/*
 * Writes an event envelope as JSON by appending straight into one string, and hands the whole
 * record to the general serializer when a text holds a byte outside ASCII. A first pass over the
 * texts both picks the path and adds up the size to reserve; a second writes the fields in the
 * record's declared order. The helpers append to the caller's string and follow nlohmann's
 * formatting, so that the path taken does not show in the result.
 */
#include "sdk/Vantorell/VantorellSendEventJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/json/JsonObject.h"

namespace vantorell {

namespace {

// Text outside ASCII goes through the general serializer, which checks and repairs UTF-8.
bool IsAscii(const std::string& text) {
    // Where char is signed, bytes from 0x80 up are negative and would pass the comparison without
    // the cast.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Escapes as nlohmann's serializer does: short forms where JSON has them, \u00xx for the other
// control characters.
void AppendString(std::string& out, const std::string& text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Runs of characters that need no escape go in at once.
        static constexpr auto kPlain = [] {
            std::array<bool, 256> plain{};
            // The table is built at compile time. Bytes from 0x80 up count as plain, which suits
            // the ASCII-only texts ToJson passes in.
            for (int u = 0x20; u < 0x100; ++u) plain[static_cast<std::size_t>(u)] = u != '"' && u != '\\';
            return plain;
        }();
        std::size_t end = at;
        while (end < text.size() && kPlain[static_cast<unsigned char>(text[end])]) ++end;
        if (end > at) {
            out.append(text, at, end - at);
            at = end;
            // Without this break the terminating null at text[size()] would be written as an
            // escape. For a"b the first round appends a and the escaped quote, the second appends
            // b and stops here.
            if (at == text.size()) break;
        }
        const char c = text[at];
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // The other control characters.
                out += "\\u00";
                out.push_back(kHex[(c >> 4) & 0xf]);
                out.push_back(kHex[c & 0xf]);
        }
    }
    out.push_back('"');
}

void AppendInt(std::string& out, int value) {
    // The longest 32-bit int, -2147483648, takes 11 characters, so the conversion fits. No null is
    // written, so the end pointer marks the length.
    std::array<char, 16> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    out.append(buffer.data(), end);
}

void AppendDouble(std::string& out, double value) {
    // JSON has no NaN or infinity, and the conversion below requires a finite value.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    std::array<char, 64> buffer{};
    // The library's own routine keeps the decimal point, giving 0.0 for zero where std::to_chars
    // would give 0. It sits in an internal namespace, so check it when upgrading the library.
    char* end = nlohmann::detail::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), end);
}

}  // namespace

std::string VantorellSendEventJson::ToJson() const {
    // Pointers, so no text is copied. The order here is the key order, and a new text field must
    // be added here as well as to the record's field list, or the two paths would differ.
    // install_store is kept apart because revenue comes before it.
    const std::pair<const char*, const std::string*> texts[] = {
        {"context", &context},
        {"app_ver", &app_ver},
        {"device", &device},
        {"device_id", &device_id},
        {"device_idfa", &device_idfa},
        {"device_os", &device_os},
        {"source", &source},
        {"campaign", &campaign},
        {"creative", &creative},
        {"tracker", &tracker},
        {"external_device_id", &external_device_id},
        {"source_app_id", &source_app_id},
        {"placement", &placement},
        {"ad_network", &ad_network},
        {"network_placement_id", &network_placement_id},
    };
    // Room for the keys, the numbers and a few escapes besides the texts.
    std::size_t size = 400 + install_store.size();
    for (const auto& [name, text] : texts) {
        if (!IsAscii(*text)) return engine::json::ToJson(*this);
        size += text->size();
    }
    if (!IsAscii(install_store)) return engine::json::ToJson(*this);

    std::string out;
    // An estimate, not a limit: a control character can grow to six characters, and the string
    // then reallocates.
    out.reserve(size);
    out += "{\"level\":";
    AppendInt(out, level);
    out += ",\"stage\":";
    AppendInt(out, stage);
    for (const auto& [name, text] : texts) {
        out += ",\"";
        out += name;
        out += "\":";
        AppendString(out, *text);
    }
    out += ",\"revenue\":";
    AppendDouble(out, revenue);
    out += ",\"install_store\":";
    AppendString(out, install_store);
    out += batch_mode ? ",\"batch_mode\":true}" : ",\"batch_mode\":false}";
    return out;
}

}  // namespace vantorell

#pragma once
// Parses text that comes from outside the program: stored records, settings and content files,
// server answers. The parser throws for more than malformed text (a number beyond a double's
// range such as 1e400 is an out-of-range error, not a parse error); every one of its errors is
// reported here instead of thrown, so a reader can treat them all as unreadable input.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine::json {

class JsonText {
public:
    struct Error {
        std::string message;              // the parser's own message
        std::optional<std::size_t> byte;  // where the text went wrong, when the parser knows
    };

    // The parsed text, or nothing with `error` describing why.
    static std::optional<nlohmann::ordered_json> Parse(std::string_view text, Error& error);
};

}  // namespace engine::json

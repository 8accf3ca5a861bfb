#pragma once
// Parses text that comes from outside the program: stored records, settings and content files,
// server answers. The parser throws for more than malformed text (a number beyond a double's
// range such as 1e400 is an out-of-range error, not a parse error); every one of its errors is
// reported here instead of thrown, so a reader can treat them all as unreadable input.
//
// Nesting is limited before any tree is built: copying or printing a tree recurses once per level,
// and a few kilobytes of brackets would overflow the stack.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine::json {

class JsonText {
public:
    // Far deeper than any file or record of ours nests.
    static constexpr std::size_t kMaxDepth = 64;

    struct Error {
        std::string message;              // the parser's own message
        std::optional<std::size_t> byte;  // where the text went wrong, when the parser knows
    };

    // The parsed text, or nothing with `error` describing why.
    static std::optional<nlohmann::ordered_json> Parse(std::string_view text, Error& error);

    // Where the text first opens more than `limit` lists and objects at once (the outermost is
    // level 1), or nothing. Brackets inside strings do not count; malformed text is left to the
    // parser.
    static std::optional<std::size_t> TooDeepAt(std::string_view text, std::size_t limit = kMaxDepth);
};

}  // namespace engine::json

#pragma once
// How deeply a JSON text nests its objects and lists, told without parsing it: the parser
// recurses once per level, so a text of a million '[' from outside must be turned down before it
// reaches the parser.

#include <cstddef>
#include <string_view>

namespace engine::json {

class JsonNesting {
public:
    // True when no object or list in the text lies deeper than `limit` levels (the outermost is
    // level 1). Brackets inside strings do not count; malformed text is left to the parser.
    static bool Within(std::string_view text, std::size_t limit);
};

}  // namespace engine::json

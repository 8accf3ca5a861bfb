#pragma once
// A play script for the headless game: one command per line, "at SECONDS COMMAND ARGS", SECONDS
// being game time. Blank lines are skipped, and a word starting with '#' begins a comment to the
// end of its line. Parsing checks every line before anything runs, so a typo on the last line
// does not waste the run; it gives up after 20 bad lines, saying how many it left unchecked.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace catnook::app {

class Script {
public:
    enum class Kind { Tap, TapWorld, Drag, Pinch, Scroll, Press, Sdk, Quit };

    struct Command {
        double at = 0;
        Kind kind = Kind::Quit;
        // tap, tapworld: the point; drag: from and to; pinch: the centre.
        glm::vec2 from{0.0f};
        glm::vec2 to{0.0f};
        // pinch: the fingers' distance at the start and at the end.
        float distanceFrom = 0;
        float distanceTo = 0;
        // drag, pinch: game seconds.
        float duration = 0;
        float scroll = 0;
        // press: the object's name; sdk: the facade call ("ShowGDPRPopup").
        std::string name;
        int line = 0;
    };

    struct ParseResult {
        // Set when every line was understood; in the order of their times (ties in file order).
        std::optional<std::vector<Command>> commands;
        // "line N: what is wrong", one per bad line (at most 20, then one saying where it stopped).
        std::vector<std::string> errors;
    };

    static ParseResult Parse(std::string_view text);
};

}  // namespace catnook::app

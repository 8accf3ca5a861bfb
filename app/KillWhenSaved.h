#pragma once
// A fault for the process tests: with CATNOOK_KILL_WHEN_SAVED set to "KEY=TEXT", the run kills
// itself (SIGKILL, as the system or a crash would) before the first frame after the store holds
// TEXT within KEY's value. The kill then lands at a known point of play, right after a write and
// before anything later frames do, however fast or loaded the machine is.

#include <optional>
#include <string>

namespace catnook::app {

class KillWhenSaved {
public:
    static constexpr const char* kVariable = "CATNOOK_KILL_WHEN_SAVED";

    // Reads the variable; a value without "=" is said once and ignored.
    KillWhenSaved();

    // Kills the process when the store holds the text; call it between frames.
    void BeforeFrame() const;

private:
    struct Watch {
        std::string key;
        std::string text;
    };
    std::optional<Watch> watch_;
};

}  // namespace catnook::app

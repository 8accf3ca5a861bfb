#pragma once
// A game run: installs the preferences store, the HTTP backend and the desktop stand-ins, boots
// the game in an engine, steps it headless and writes the report.

#include <filesystem>
#include <iosfwd>
#include <optional>

namespace catnook::app {

class GameRunner {
public:
    struct Settings {
        // Prepared already (exists, absolute).
        std::filesystem::path dataFolder;
        std::optional<double> seconds;
        std::optional<std::filesystem::path> report;
    };

    // Returns the exit code.
    static int RunHeadless(const Settings& settings, std::ostream& err);
};

}  // namespace catnook::app

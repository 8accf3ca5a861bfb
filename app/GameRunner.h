#pragma once
// A game run: installs the preferences store, the HTTP backend and the desktop stand-ins, boots
// the game in an engine, steps it headless and writes the report.

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <vector>

#include "app/Script.h"
#include "game/Scenes/GameContent.h"

namespace catnook::app {

class GameRunner {
public:
    struct Settings {
        // Prepared already (exists, absolute).
        std::filesystem::path dataFolder;
        std::optional<double> seconds;
        std::optional<std::filesystem::path> report;
        // Holds the publisher settings; the game content comes in `content`.
        std::filesystem::path contentFolder;
        GameContent content;
        // Played into the input before each frame.
        std::vector<Script::Command> script;
        int screenWidth = 1080;
        int screenHeight = 1920;
    };

    // Returns the exit code: 1 when the report cannot be written or a script command could not run.
    static int RunHeadless(const Settings& settings, std::ostream& err);
};

}  // namespace catnook::app

#pragma once
// A game run: installs the preferences store, the HTTP backend and the desktop stand-ins, boots
// the game in an engine, steps it headless or in a window and writes the report and screenshot.

#include <filesystem>
#include <iosfwd>
#include <optional>

#include "frontend/sdl/SdlWindowBackend.h"

namespace catnook::app {

class GameRunner {
public:
    struct Settings {
        // Prepared already (exists, absolute).
        std::filesystem::path dataFolder;
        std::optional<double> seconds;
        std::optional<std::filesystem::path> report;
        std::optional<std::filesystem::path> screenshot;
    };

    // Return the exit code.
    static int RunHeadless(const Settings& settings, std::ostream& err);
    static int RunWindow(const Settings& settings, frontend::SdlWindowBackend& window, std::ostream& err);
    // Focus and minimize reach the SDK as they do on a phone.
    static frontend::SdlWindowBackend::Hooks WindowHooks();
};

}  // namespace catnook::app

#pragma once
// What the command line asked for, parsed and checked.

#include <filesystem>
#include <optional>

#include "app/PrefsRequest.h"

namespace catnook::app {

struct AppOptions {
    // Unset: the platform's default data folder.
    std::optional<std::filesystem::path> dataDir;
    bool headless = false;
    // Game seconds to run; unset: until the game quits.
    std::optional<double> seconds;
    std::optional<std::filesystem::path> report;
    // At the end of the run, the last frame as a PNG.
    std::optional<std::filesystem::path> screenshot;
    // Set when the preferences tool was asked for instead of a game run.
    std::optional<PrefsRequest> prefs;
};

}  // namespace catnook::app

#pragma once
// What the command line asked for, parsed and checked.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/PrefsRequest.h"
#include "app/ReplayStart.h"
#include "app/SaveRequest.h"
#include "app/bot/BotOptions.h"
#include "engine/ui/Screen.h"

namespace catnook::app {

struct AppOptions {
    // Unset: the platform's default data folder.
    std::optional<std::filesystem::path> dataDir;
    bool headless = false;
    // Game seconds to run; unset: until the game quits.
    std::optional<double> seconds;
    std::optional<std::filesystem::path> report;
    // Unset: the content folder the game was built with.
    std::optional<std::filesystem::path> contentDir;
    // Check the content folder and exit instead of running the game.
    bool validateContent = false;
    // With validateContent: where to write the findability report.
    std::optional<std::filesystem::path> findabilityReport;
    // A play script to drive the headless game with.
    std::optional<std::filesystem::path> script;
    // The headless screen in pixels.
    int screenWidth = 1080;
    int screenHeight = 1920;
    // At the end of the run, the last frame as a PNG.
    std::optional<std::filesystem::path> screenshot;
    // Ad network settings over content/publisher/mediation.json, in command-line order
    // (checked already): --ad-fill, --ad-latency and each --ad KEY=VALUE.
    std::vector<std::pair<std::string, std::string>> adSettings;
    // --date (and --time): the local moment the wall clock starts at; it then runs with the frames.
    std::optional<std::chrono::system_clock::time_point> wallClock;
    // Attribution stand-in settings over content/publisher/attribution.json (checked already),
    // from each --attribution KEY=VALUE.
    std::vector<std::pair<std::string, std::string>> attributionSettings;
    // The simulated device's safe-area insets in pixels (--safe-area TOP,BOTTOM,LEFT,RIGHT).
    engine::SafeInsets safeInsets;
    // Tint what lies outside the safe area (--show-safe-area).
    bool showSafeArea = false;
    // Every random draw of the run comes from it, so a run repeats (--seed).
    std::uint32_t seed = 1;
    // Set when the play-bot plays the run.
    std::optional<BotOptions> bot;
    // --replay: the level and seed of the replay the run plays.
    std::optional<ReplayStart::Request> replay;
    // Set when the preferences tool was asked for instead of a game run.
    std::optional<PrefsRequest> prefs;
    // Set when the save transfer tool was asked for instead of a game run.
    std::optional<SaveRequest> save;
};

}  // namespace catnook::app

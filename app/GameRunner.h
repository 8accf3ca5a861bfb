#pragma once
// A game run: installs the preferences store, the HTTP backend and the desktop stand-ins, boots
// the game in an engine, steps it headless or in a window and writes the report and screenshot.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/ReplayStart.h"
#include "app/Script.h"
#include "app/bot/BotOptions.h"
#include "engine/ui/Screen.h"
#include "frontend/sdl/SdlWindowBackend.h"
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
        // At the end of the run, the last frame as a PNG.
        std::optional<std::filesystem::path> screenshot;
        // Over the content's publisher/mediation.json, in order (checked already).
        std::vector<std::pair<std::string, std::string>> adSettings;
        // Where the wall clock starts; unset: the system's clock.
        std::optional<std::chrono::system_clock::time_point> wallClock = std::nullopt;
        // Over the content's publisher/attribution.json, in order (checked already).
        std::vector<std::pair<std::string, std::string>> attributionSettings;
        // The simulated device's safe-area insets, in pixels.
        engine::SafeInsets safeInsets;
        // Tint what lies outside the safe area.
        bool showSafeArea = false;
        // Set: the play-bot plays (after the script's input of each frame).
        std::optional<BotOptions> bot;
        // Every random draw of the run comes from it.
        std::uint32_t seed = 1;
        // Set: the run plays this replay once the menu is up.
        std::optional<ReplayStart::Request> replay = std::nullopt;
    };

    // Return the exit code: 1 when the report or the screenshot cannot be written, a script or bot
    // command could not run, or a bot run of a set number of levels failed its long-run checks.
    static int RunHeadless(const Settings& settings, std::ostream& err);
    static int RunWindow(const Settings& settings, frontend::SdlWindowBackend& window, std::ostream& err);
    // Focus and minimize reach the SDK as they do on a phone.
    static frontend::SdlWindowBackend::Hooks WindowHooks();
};

}  // namespace catnook::app

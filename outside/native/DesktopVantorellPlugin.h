#pragma once
// The publisher's native plug-in on the desktop. Events go to the desktop event log; the consent
// step answers at once ("Done" on the next frame); the advertising id is kept in the data folder;
// the install store is "desktop".

#include <cstdint>
#include <filesystem>
#include <memory>

#include "outside/native/DesktopEventLog.h"

namespace catnook::outside {

class DesktopVantorellPlugin {
public:
    static constexpr const char* kJavaClass = "com.Vantorell.VantorellJava";
    static constexpr const char* kActivityClass = "com.Vantorell.VantorellActivity";
    static constexpr const char* kMessageObject = "[Vantorell]";
    static constexpr const char* kInstallStore = "desktop";

    // Registers the plug-in's members on the native bridge. Calls other than "SendEvent" are
    // logged by name only: "Init" carries the app's token.
    static void Register(std::shared_ptr<DesktopEventLog> log, std::filesystem::path dataFolder,
                         std::int64_t processStartUnixSeconds);
};

}  // namespace catnook::outside

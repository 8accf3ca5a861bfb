#pragma once
// Everything the game reaches through the native bridge, for a desktop run: the publisher's
// plug-in, the analytics and rate-popup wrappers (sharing one event log in the data folder) and
// the device locale.

#include <filesystem>
#include <memory>

#include "outside/native/DesktopEventLog.h"

namespace catnook::outside {

class DesktopNativeStandIns {
public:
    // Registers on the native bridge; the returned log is the one the calls write to. The
    // application's start time is the engine's wall clock at this call.
    static std::shared_ptr<DesktopEventLog> Register(const std::filesystem::path& dataFolder);
};

}  // namespace catnook::outside

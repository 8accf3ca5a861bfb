/*
 * Creates one event log in the data folder and hands it to the plug-in, analytics and rate-popup
 * registrations, so their lines share a file and a lock. The locale registration takes no log.
 */
#include "outside/native/DesktopNativeStandIns.h"

#include <chrono>

#include "outside/native/DesktopFirebaseWrapper.h"
#include "outside/native/DesktopLocale.h"
#include "outside/native/DesktopRatePopupWrapper.h"
#include "outside/native/DesktopVantorellPlugin.h"

namespace catnook::outside {

namespace {
// Taken by the real clock during static initialisation, before main: tests may pin the engine's.
const std::int64_t processStart =
    std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}  // namespace

std::shared_ptr<DesktopEventLog> DesktopNativeStandIns::Register(const std::filesystem::path& dataFolder) {
    auto log = std::make_shared<DesktopEventLog>(dataFolder / DesktopEventLog::kFileName);
    DesktopVantorellPlugin::Register(log, dataFolder, processStart);
    DesktopFirebaseWrapper::Register(log);
    DesktopRatePopupWrapper::Register(log);
    DesktopLocale::Register();
    return log;
}

// Valid once main runs; a static initialiser in another source file could run earlier and read 0.
std::int64_t DesktopNativeStandIns::ProcessStartUnixSeconds() {
    return processStart;
}

}  // namespace catnook::outside

#include "outside/native/DesktopNativeStandIns.h"

#include "engine/time/WallClock.h"
#include "outside/native/DesktopFirebaseWrapper.h"
#include "outside/native/DesktopLocale.h"
#include "outside/native/DesktopRatePopupWrapper.h"
#include "outside/native/DesktopVantorellPlugin.h"

namespace catnook::outside {

std::shared_ptr<DesktopEventLog> DesktopNativeStandIns::Register(const std::filesystem::path& dataFolder) {
    auto log = std::make_shared<DesktopEventLog>(dataFolder / DesktopEventLog::kFileName);
    // The application starts now, on the wall clock the SDK reads its "now" from: a run given a
    // date measures its load time from that date.
    DesktopVantorellPlugin::Register(log, dataFolder, engine::WallClock::UnixSeconds());
    DesktopFirebaseWrapper::Register(log);
    DesktopRatePopupWrapper::Register(log);
    DesktopLocale::Register();
    return log;
}

}  // namespace catnook::outside

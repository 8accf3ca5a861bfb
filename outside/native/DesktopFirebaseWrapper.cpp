/*
 * Answers the game's analytics and crash-report calls by writing each one, with its arguments, to
 * the shared event log and returning a result fixed at registration.
 */
#include "outside/native/DesktopFirebaseWrapper.h"

#include <string>

namespace catnook::outside {

namespace {

using engine::NativeBridge;
using engine::NativeValue;
using Args = std::vector<NativeValue>;

// The handler keeps `call` as a bare pointer, so the text must live as long as the registration;
// the callers here pass literals.
void RegisterRecorded(const std::shared_ptr<DesktopEventLog>& log, const char* call,
                      NativeValue result = {}) {
    NativeBridge::RegisterStatic(
        DesktopFirebaseWrapper::kJavaClass, call, [log, call, result](const Args& args) {
            auto recorded = nlohmann::ordered_json::array();
            for (const auto& arg : args) recorded.push_back(DesktopEventLog::ToJson(arg));
            log->Append({{"source", "firebase"}, {"call", call}, {"args", std::move(recorded)}});
            return result;
        });
}

}  // namespace

void DesktopFirebaseWrapper::Register(std::shared_ptr<DesktopEventLog> log) {
    RegisterRecorded(log, "firebaseNotifications");
    RegisterRecorded(log, "crashlyticsCustomKey");
    RegisterRecorded(log, "firebaseLevelEnd");
    RegisterRecorded(log, "firebaseAdRevenue");
    // The explicit std::string makes this result a text, where the other calls return a default
    // NativeValue.
    RegisterRecorded(log, "getFcmTokeForVantorellAnalytic", std::string());
}

}  // namespace catnook::outside

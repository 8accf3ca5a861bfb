#pragma once
// Every call the SDK makes into the publisher's native plug-in and the native analytics and
// crash-report wrapper, by Java class and member name. The event pipeline ends here.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantorell {

class VantorellPlatformManager {
public:
    static constexpr const char* VANTORELL_JAVA = "com.Vantorell.VantorellJava";
    static constexpr const char* VANTORELL_ACTIVITY = "com.Vantorell.VantorellActivity";
    static constexpr const char* FIREBASE_WRAPPER = "com.firebase.wrapper.FirebaseJavaWrapper";

    // The pipeline: drops the event before start-up has finished or when the name is empty;
    // otherwise wraps it in the envelope and hands it to the native plug-in. A revenue of -1 or
    // less is sent as 0.
    static void SendEvent(std::string_view eventName, int level, int stage, std::string_view context,
                          std::string_view fps, std::string_view placement, std::string_view adNetwork,
                          std::string_view networkPlacementID, double revenue, bool batchMode);

    static void Init(const std::string& appToken, const std::string& gameId);
    static void ShowGoogleCMPPopup();
    static void InitializeFB();
    // "" when the plug-in gives no text.
    static std::string GetInstallStore();
    static void ShowRatePopup();
    static void DetermineAdvertisingInfo();
    // Nothing when the field cannot be read as the type.
    static std::optional<bool> CheckIdfa();
    static std::optional<std::string> Idfa();
    static std::optional<std::int64_t> GetApplicationStartTimestamp();

    static void FirebaseNotifications();
    static void CrashlyticsCustomKey(const std::string& key, const std::string& value);
    static void FirebaseLevelEnd(std::int64_t level);
    static std::string GetFcmToken();
    static void FirebaseAdRevenue(const std::string& adFormat, double revenue, const std::string& networkName,
                                  const std::string& adUnitId);
};

}  // namespace vantorell

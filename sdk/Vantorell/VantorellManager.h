#pragma once
// Starts the SDK once per process, before the first scene, on the persistent object
// "[Vantorell]": session counter, settings file, consent, advertising id, remote configuration,
// then the first events. It also counts frames for the frame-rate report, notices the app
// coming back after a long absence, and forwards exceptions the engine logs.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "sdk/Vantorell/Localization/VantorellLanguages.h"
#include "sdk/Vantorell/RemoteConfig/RemoteGameConfig.h"
#include "sdk/Vantorell/VantorellDevice.h"
#include "sdk/Vantorell/VantorellSavedSettings.h"

namespace vantorell {

class VantorellManager;

// Process-wide SDK state (one SDK per process). Tests reset it between cases.
struct VantorellManagerStatics {
    std::string vantorellVersion = "16-05-2024";
    VantorellManager* instance = nullptr;
    VantorellSavedSettings vantorellSavedSettings;
    bool initialized = false;
    bool initStarted = false;
    std::string trackingPopupStatus;
    std::string googleCMPPopupStatus;
    std::string FCMTokenFromIos;
    std::chrono::steady_clock::time_point stopwatchStart;
    RemoteGameConfig remoteConfig;
    int framesCountFPS = 0;
    std::int64_t timePause = 0;
    std::string appVersion;
    std::string device;
    std::string deviceId;
    std::string deviceIDFA;
    std::string deviceOS;
    std::string vantorellSavePath;
    // The last save of the settings file failed (its error was logged).
    bool settingsSaveFailing = false;
    bool _level_started = false;
    std::string source;
    std::string campaign;
    std::string creative;
    std::string tracker;
    std::string externalDeviceId;
    std::string sourceAppId;
    std::string installStore;
    float offlineWaitForSeconds = 10.0f;
    std::string appToken;
    int gameStartCount = 0;
    bool isLoadTimeAlreadySent = false;
    // Supplied by the app before Init; detected when absent.
    std::optional<VantorellDevice> platformDevice;
    std::thread::id mainThread;
};

class VantorellManager : public engine::Component {
public:
    static constexpr const char* kObjectName = "[Vantorell]";
    static constexpr const char* VANTORELL_GAME_START_COUNT = "vantorell_game_start_count";
    static constexpr const char* kSettingsFileName = "/VantorellSettings.json";
    static constexpr int kResumeSeconds = 120;
    static constexpr int kPingEverySamples = 20;

    // The app-load hook: counts the session, loads the settings file, creates the persistent
    // object and starts start-up. A second call does nothing.
    static void Init();

    // Event entry points onto the pipeline (see VantorellPlatformManager::SendEvent).
    static void SendEvent(std::string_view eventName, std::string_view context);
    static void SendEvent(std::string_view eventName, int level, int stage, std::string_view context);
    static void SendFPSEvent(std::string_view eventName, int level, int stage, std::string_view fps);
    static void SendAdEvent(std::string_view eventName, std::string_view placement, std::string_view context,
                            bool batchMode);
    static void SendAdEvent(std::string_view eventName, std::string_view placement,
                            std::string_view networkName, std::string_view networkPlacementID, double revenue,
                            std::string_view context, bool batchMode);

    // Stores install attribution in memory and in the settings file once start-up has finished;
    // every later envelope carries it. Start it on `instance`.
    static engine::Routine<> SendAttribution(std::string arttributtionSource, std::string attributionCampaign,
                                             std::string attributionCreative,
                                             std::string attributionTrackerToken,
                                             std::string attributionExternalDeviceId, std::string addGroup);
    // True while no attribution source is stored.
    static bool CheckSource();

    // The SDK's texts in the player's language (see VantorellLocalization).
    static std::string GetLocalizedText(const std::string& key, const std::optional<std::string>& val1 = {},
                                        const std::optional<std::string>& val2 = {},
                                        const std::optional<std::string>& val3 = {},
                                        const std::optional<std::string>& val4 = {},
                                        const std::optional<std::string>& val5 = {});
    static void OverrideLanguage(VantorellLanguages language);

    static void SaveSettings();
    static void LoadSettings();
    // Unix seconds, rounded to the nearest whole second.
    static std::int64_t CurrentTimestampInSeconds();
    static bool IsDebuggable();

    static inline VantorellManagerStatics statics{};
    static bool initialized() { return statics.initialized; }
    static void ResetStatics() { statics = VantorellManagerStatics{}; }

    // The platform tells the manager when the app gains or loses focus and when it is paused.
    void OnApplicationFocus(bool hasFocus);
    void OnApplicationPause(bool paused);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine<> StartupRoutine();
    engine::Routine<> AdvertisingIdRoutine();
    engine::Routine<> FrameRateRoutine();
    void OnNativeMessage(std::string_view method, std::string_view argument);

    engine::Subscription nativeMessages_;
    engine::Subscription logListener_;
};

}  // namespace vantorell

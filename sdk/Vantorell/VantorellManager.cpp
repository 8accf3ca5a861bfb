/*
 * Starts the SDK, holds its shared state and passes game events on to the platform layer. Init
 * does the immediate work: it loads the settings, fixes the device id and creates a lasting object
 * whose routine then goes through consent, advertising id, remote config and ad setup in turn.
 * Native messages and engine callbacks write into statics, and the routines poll those values. The
 * event methods all end in VantorellPlatformManager::SendEvent and differ in which of its
 * arguments they fill.
 */
#include "sdk/Vantorell/VantorellManager.h"

#include <fmt/format.h>

#include <cmath>
#include <vector>

#include "engine/bridge/NativeBridge.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/json/JsonObject.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "sdk/Vantorell/Adjust/VantorellAdjust.h"
#include "sdk/Vantorell/Ads/VantorellAds.h"
#include "sdk/Vantorell/Ads/VantorellAppOpenAds.h"
#include "sdk/Vantorell/Events/VantorellEventNames.h"
#include "sdk/Vantorell/Events/VantorellPayloads.h"
#include "sdk/Vantorell/Localization/VantorellLocalization.h"
#include "sdk/Vantorell/Offline/VantorellOfflineManager.h"
#include "sdk/Vantorell/RemoteConfig/VantorellRemoteConfig.h"
#include "sdk/Vantorell/VantorellDebug.h"
#include "sdk/Vantorell/VantorellFiles.h"
#include "sdk/Vantorell/VantorellPlatformManager.h"
#include "sdk/VantorellApp/VantorellConfig.h"

namespace vantorell {

using engine::Log;
using engine::LogLevel;

namespace {
constexpr const char* kZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";
}  // namespace

// Has to be called on the main thread, because the calling thread is recorded as such and
// VantorellDebug compares against it. Later calls return at once. Startup is not finished when
// this returns: StartupRoutine sets initialized later.
void VantorellManager::Init() {
    auto& s = statics;
    if (s.initStarted) return;
    s.initStarted = true;
    s.mainThread = std::this_thread::get_id();
    s.stopwatchStart = std::chrono::steady_clock::now();

    // Counts from 1: a missing key reads as 0. Saved straight away, so a start that breaks off
    // later still counts.
    s.gameStartCount = engine::PlayerPrefs::GetInt(VANTORELL_GAME_START_COUNT, 0) + 1;
    engine::PlayerPrefs::SetInt(VANTORELL_GAME_START_COUNT, s.gameStartCount);
    engine::PlayerPrefs::Save();

    const auto& folder = engine::Application::persistentDataPath();
    if (folder.empty())
        Log::Warning("Vantorell: no data folder is set; the settings file is neither read nor written");
    else
        s.vantorellSavePath = folder.string() + kSettingsFileName;

    // The object's name is also the address that native messages are sent to, so both calls use
    // kObjectName. It must outlive scene changes because the startup and frame rate routines run
    // on it.
    auto& object = engine::GameObject::Create(kObjectName);
    engine::GameObject::DontDestroyOnLoad(&object);
    s.instance = &object.AddComponent<VantorellManager>();
    s.instance->nativeMessages_ = engine::NativeBridge::ListenForMessages(
        kObjectName, [](std::string_view method, std::string_view argument) {
            // Looks the instance up for each message instead of capturing it; OnDestroy clears the
            // pointer, and later messages are then ignored.
            if (auto* manager = statics.instance) manager->OnNativeMessage(method, argument);
        });

    // LoadSettings leaves the settings alone when there is no usable file, so they have to hold
    // defaults first.
    s.vantorellSavedSettings = VantorellSavedSettings{};
    LoadSettings();
    const auto& saved = s.vantorellSavedSettings;
    // Live copies of the saved attribution; SendAttribution updates both sides together.
    s.source = saved.source;
    s.campaign = saved.campaign;
    s.creative = saved.creative;
    s.tracker = saved.tracker;
    s.externalDeviceId = saved.externalDeviceId;
    s.sourceAppId = saved.sourceAppId;

    const VantorellDevice device = s.platformDevice ? *s.platformDevice : VantorellDevice::Detect();
    s.appVersion = engine::Application::version();
    s.device = device.model;
    // The stored id wins over the device's. Detect makes a new GUID each time, so the id is saved
    // at once to be the same on the next start. Without a data folder the save does nothing, and a
    // detected device gets a new id each start.
    if (s.vantorellSavedSettings.deviceId.empty()) {
        s.vantorellSavedSettings.deviceId = device.uniqueIdentifier;
        SaveSettings();
    }
    s.deviceId = s.vantorellSavedSettings.deviceId;
    s.deviceOS = device.operatingSystem;
    s.appToken = VantorellConfig::publisher().appToken;

    VantorellPlatformManager::FirebaseNotifications();
    s.instance->StartRoutine(s.instance->StartupRoutine());
}

// The rest of startup, in a fixed order: each wait finishes before the next step begins, and the
// ids, version and settings used further down come from the steps above. The Crashlytics keys mark
// how far a start got.
engine::Routine<> VantorellManager::StartupRoutine() {
    auto& s = statics;
    VantorellPlatformManager::ShowGoogleCMPPopup();
    // Goes on only when the status is exactly "Done"; OnNativeMessage stores the text that arrives
    // from the native side.
    co_await engine::WaitUntil([] { return statics.googleCMPPopupStatus == "Done"; });

    engine::Routine<> advertisingId = AdvertisingIdRoutine();
    co_await advertisingId;

    VantorellPlatformManager::CrashlyticsCustomKey("app_init", "");
    // The config runs as a routine of its own and is watched through its flag, so startup goes on
    // as soon as the flag is set, even if that routine still has work to do.
    StartRoutine(VantorellRemoteConfig::RemoteConfigRoutine());
    while (!VantorellRemoteConfig::statics.initialized) co_await engine::WaitForSecondsRealtime(0.1f);
    VantorellPlatformManager::CrashlyticsCustomKey("remote_config_init", "");

    // Replaces the version Init took from the application; an empty one keeps it.
    if (!VantorellRemoteConfig::statics.version.empty())
        s.appVersion = VantorellRemoteConfig::statics.version;
    VantorellPlatformManager::Init(s.appToken, VantorellConfig::gameId());
    // An empty id in the remote config turns the service off. The key below is set either way: it
    // says this step was passed, not that Adjust is running.
    if (!VantorellRemoteConfig::statics.gameSettings.adjust_id.empty()) VantorellAdjust::Init();
    VantorellPlatformManager::CrashlyticsCustomKey("adjust_init", "");
    if (!VantorellRemoteConfig::statics.gameSettings.facebook_id.empty())
        VantorellPlatformManager::InitializeFB();
    VantorellAds::Init();
    VantorellAppOpenAds::Initialize();

    // Releases a SendAttribution call that is waiting on this flag.
    s.initialized = true;
    // Measured from Init, so it includes the time the player spent on the consent popup and the
    // wait for the remote config.
    const auto elapsed = std::chrono::steady_clock::now() - s.stopwatchStart;
    const auto loadMillis = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    const std::string context = VantorellPayloads::Startup(s.vantorellVersion, loadMillis);
    s.installStore = VantorellPlatformManager::GetInstallStore();

    VantorellPlatformManager::CrashlyticsCustomKey("app_start", "");
    SendEvent(VantorellEventNames::APP_START, context);
    SendEvent(VantorellEventNames::APP_STORE, s.installStore);
    SendEvent(VantorellEventNames::FCM_TOKEN, VantorellPlatformManager::GetFcmToken());

    // Started after the events above; its first sample comes a second later, so no ping precedes
    // app_start.
    StartRoutine(FrameRateRoutine());
    if (VantorellRemoteConfig::statics.gameInternalSettings.offline_time_enabled)
        VantorellOfflineManager::StartTracking();
}

// Starts the lookup, then polls it once a frame. Whatever ends the loop, deviceIDFA gets a value:
// the id that was read, or the fallback.
engine::Routine<> VantorellManager::AdvertisingIdRoutine() {
    VantorellPlatformManager::DetermineAdvertisingInfo();
    co_await engine::NextFrame();
    while (true) {
        const auto running = VantorellPlatformManager::CheckIdfa();
        // CheckIdfa has three results: true while the lookup runs, false when it is over, and
        // empty when the state is unreadable. Empty also ends the wait, since polling on might
        // never finish.
        if (!running) {
            Log::Error("Vantorell: the advertising id lookup state (CheckIdfa) could not be read as a bool");
            break;
        }
        if (!*running) break;
        co_await engine::NextFrame();
    }
    if (auto idfa = VantorellPlatformManager::Idfa()) {
        statics.deviceIDFA = std::move(*idfa);
    } else {
        statics.deviceIDFA = kZeroAdvertisingId;
        Log::Error("Vantorell: the advertising id (IDFA) could not be read as a text; using the all-zero id");
    }
}

// Takes one frame rate sample a second and sends them in batches as pings. A batch goes out after
// kPingEverySamples ticks, or early when a level starts or stops, so samples from inside and
// outside a level are not mixed.
engine::Routine<> VantorellManager::FrameRateRoutine() {
    auto& s = statics;
    double lastSample = engine::Time::unscaledTimeAsDouble();
    int sendCounter = 0;
    bool wasLevelStarted = s._level_started;
    std::vector<int> samples;
    // Drops the frames Update counted before this routine began, which would inflate the first
    // sample.
    s.framesCountFPS = 0;
    while (true) {
        co_await engine::WaitForSecondsRealtime(1);
        ++sendCounter;
        const double now = engine::Time::unscaledTimeAsDouble();
        const double seconds = now - lastSample;
        // The wait can overrun, so the count is divided by the time really passed: 75 frames in
        // 1.25 s give 60. Fractions are cut off, and a zero interval gives 0 instead of a division
        // by zero.
        const int fps = seconds > 0 ? static_cast<int>(s.framesCountFPS / seconds) : 0;
        lastSample = now;
        s.framesCountFPS = 0;

        const bool changed = s._level_started != wasLevelStarted;
        if (changed || sendCounter >= kPingEverySamples) {
            // Uses the state from before the change, because that is when the samples were taken.
            // Level and stage 0 mean that no level was running.
            const int level = wasLevelStarted ? s.vantorellSavedSettings.level : 0;
            const int stage = wasLevelStarted ? s.vantorellSavedSettings.stage : 0;
            SendFPSEvent(VantorellEventNames::PING, level, stage,
                         VantorellPayloads::FrameRateSamples(samples));
            // The current tick's rate is added only after this, so without a level change it opens
            // the next batch. The first regular ping therefore carries one sample fewer than
            // kPingEverySamples, and the following ones carry the full number.
            samples.clear();
            sendCounter = 0;
        }
        // The tick that sees a change belongs to neither run.
        if (!changed) samples.push_back(fps);
        wasLevelStarted = s._level_started;
    }
}

// Only stores the text; whoever waits for it polls the matching field. The method names must equal
// what the native side sends letter for letter, so their spelling cannot be changed here alone.
void VantorellManager::OnNativeMessage(std::string_view method, std::string_view argument) {
    if (method == "GooleCMPCallback")
        statics.googleCMPPopupStatus = argument;
    else if (method == "TrackingPopupCallback")
        statics.trackingPopupStatus = argument;
    else if (method == "GetFcmTokenFromIos")
        statics.FCMTokenFromIos = argument;
    else
        Log::Format(LogLevel::Warning, "Vantorell: unknown native message {}", method);
}

// The log passes no stack, so an empty one is handed on and LogCallback captures its own.
void VantorellManager::OnEnable() {
    logListener_ = engine::Log::Listeners().Subscribe([](engine::LogLevel level, std::string_view message) {
        VantorellDebug::LogCallback(message, "", level);
    });
}

void VantorellManager::OnDisable() {
    logListener_ = engine::Subscription();
    VantorellOfflineManager::CancelOfflineTask();
}

// One count per frame; FrameRateRoutine reads and zeroes it about once a second.
void VantorellManager::Update() {
    ++statics.framesCountFPS;
}

void VantorellManager::OnDestroy() {
    // Destroying another instance must not clear the pointer to the current one.
    if (statics.instance == this) statics.instance = nullptr;
}

// Coming back after kResumeSeconds or more counts as a new start: the platform layer is
// initialised again and app_start is sent, here with an empty context instead of the startup
// figures. timePause is 0 until the first loss of focus or pause, so the first focus at launch
// does not count.
void VantorellManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        statics.timePause = CurrentTimestampInSeconds();
        return;
    }
    if (statics.timePause > 0 && CurrentTimestampInSeconds() - statics.timePause >= kResumeSeconds) {
        VantorellPlatformManager::Init(statics.appToken, VantorellConfig::gameId());
        SendEvent(VantorellEventNames::APP_START, "");
    }
}

// Also stamps timePause, so whichever of pause and focus loss comes last sets the start of the
// absence. The app open ads hear of both pausing and resuming.
void VantorellManager::OnApplicationPause(bool paused) {
    if (paused) statics.timePause = CurrentTimestampInSeconds();
    if (auto* appOpen = VantorellAppOpenAds::instance) appOpen->OnApplicationPause(paused);
}

// Uses the saved level and stage. The arguments after context are, in order, the frame rates,
// placement, network name, network placement id, revenue and batch mode; an empty text or 0 marks
// those that do not apply.
void VantorellManager::SendEvent(std::string_view eventName, std::string_view context) {
    const auto& saved = statics.vantorellSavedSettings;
    VantorellPlatformManager::SendEvent(eventName, saved.level, saved.stage, context, "", "", "", "", 0,
                                        true);
}

void VantorellManager::SendEvent(std::string_view eventName, int level, int stage, std::string_view context) {
    VantorellPlatformManager::SendEvent(eventName, level, stage, context, "", "", "", "", 0, true);
}

// The samples go into their own argument, and the context stays empty.
void VantorellManager::SendFPSEvent(std::string_view eventName, int level, int stage, std::string_view fps) {
    VantorellPlatformManager::SendEvent(eventName, level, stage, "", fps, "", "", "", 0, true);
}

// Unlike the plain events, which pass true, ad events let the caller choose the batch mode.
void VantorellManager::SendAdEvent(std::string_view eventName, std::string_view placement,
                                   std::string_view context, bool batchMode) {
    const auto& saved = statics.vantorellSavedSettings;
    VantorellPlatformManager::SendEvent(eventName, saved.level, saved.stage, context, "", placement, "", "",
                                        0, batchMode);
}

void VantorellManager::SendAdEvent(std::string_view eventName, std::string_view placement,
                                   std::string_view networkName, std::string_view networkPlacementID,
                                   double revenue, std::string_view context, bool batchMode) {
    const auto& saved = statics.vantorellSavedSettings;
    VantorellPlatformManager::SendEvent(eventName, saved.level, saved.stage, context, "", placement,
                                        networkName, networkPlacementID, revenue, batchMode);
}

// The texts are taken by value because the routine may suspend first, and references could outlive
// the caller's strings.
engine::Routine<> VantorellManager::SendAttribution(
    std::string arttributtionSource, std::string attributionCampaign, std::string attributionCreative,
    std::string attributionTrackerToken, std::string attributionExternalDeviceId, std::string addGroup) {
    // Init replaces the saved settings when it loads the file, so values written before that would
    // be lost.
    co_await engine::WaitUntil([] { return statics.initialized; });
    auto& s = statics;
    auto& saved = s.vantorellSavedSettings;
    // The parameter is moved into the settings first and then copied to the live field, so both
    // end up equal.
    s.source = saved.source = std::move(arttributtionSource);
    s.campaign = saved.campaign = std::move(attributionCampaign);
    s.creative = saved.creative = std::move(attributionCreative);
    s.tracker = saved.tracker = std::move(attributionTrackerToken);
    s.externalDeviceId = saved.externalDeviceId = std::move(attributionExternalDeviceId);
    s.sourceAppId = saved.sourceAppId = std::move(addGroup);
    SaveSettings();
}

std::string VantorellManager::GetLocalizedText(const std::string& key, const std::optional<std::string>& val1,
                                               const std::optional<std::string>& val2,
                                               const std::optional<std::string>& val3,
                                               const std::optional<std::string>& val4,
                                               const std::optional<std::string>& val5) {
    return VantorellLocalization::GetLocalizedText(key, val1, val2, val3, val4, val5);
}

void VantorellManager::OverrideLanguage(VantorellLanguages language) {
    VantorellLocalization::OverrideLanguage(language);
}

// True while no attribution source is known, not when there is one.
bool VantorellManager::CheckSource() {
    return statics.source.empty();
}

// Without a path or a file it returns silently and the defaults stay, as on a first start. A file
// that cannot be read is only logged, while one that reads but does not parse is moved aside.
void VantorellManager::LoadSettings() {
    const std::string& path = statics.vantorellSavePath;
    if (path.empty()) return;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    std::string error;
    const auto text = VantorellFiles::Read(path, error);
    if (!text) {
        Log::Error("Vantorell save file was invalid!");
        Log::Format(LogLevel::Error, "Vantorell: {}", error);
        return;
    }
    // Parsed into a separate object, so a file that breaks off halfway leaves no partial values in
    // the live settings.
    VantorellSavedSettings read;
    auto result = engine::json::FromJsonOverwrite(*text, read);
    // A blank file is as unreadable as a broken one; reading it as "no settings" would hand out a
    // new device id without a word.
    if (text->find_first_not_of(" \t\r\n") == std::string::npos) result = {false, "the file is empty"};
    if (result.ok) {
        statics.vantorellSavedSettings = std::move(read);
        return;
    }
    Log::Error("Vantorell save file was invalid!");
    // The file may still hold the player's attribution and offline time: keep it for inspection
    // rather than letting the next save overwrite it.
    if (const auto aside = VantorellFiles::KeepAside(path))
        Log::Format(LogLevel::Warning, "Vantorell: the invalid settings file ({}) was kept as {}",
                    result.error, aside->string());
    else
        Log::Format(LogLevel::Error, "Vantorell: the invalid settings file ({}) could not be moved aside",
                    result.error);
}

// Failures are logged and not returned, so callers carry on with the values in memory.
void VantorellManager::SaveSettings() {
    const std::string& path = statics.vantorellSavePath;
    if (path.empty()) return;
    std::string error;
    if (!VantorellFiles::Write(path, engine::json::ToJson(statics.vantorellSavedSettings), error)) {
        // A full disk fails every save alike: said once, until a save gets through again.
        if (!statics.settingsSaveFailing) Log::Format(LogLevel::Error, "Setting save exception: {}", error);
        statics.settingsSaveFailing = true;
        return;
    }
    statics.settingsSaveFailing = false;
}

std::int64_t VantorellManager::CurrentTimestampInSeconds() {
    const auto since = engine::WallClock::Now().time_since_epoch();
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
    // Rounds to the nearest second rather than cutting off: 1499 ms gives 1 and 1500 ms gives 2.
    // The result can be up to half a second ahead of the clock.
    return static_cast<std::int64_t>(std::llround(static_cast<double>(millis) / 1000.0));
}

// Reflects the remote config's flag, so the answer can change once the config has loaded.
bool VantorellManager::IsDebuggable() {
    return VantorellRemoteConfig::statics.debug;
}

namespace {
// The SDK's statics, reset between tests as one.
[[maybe_unused]] const bool kStaticsRegistered =
    engine::ProcessState::Register(engine::ProcessState::Layer::Sdk, [] {
        VantorellManager::ResetStatics();
        VantorellRemoteConfig::ResetStatics();
        VantorellDebug::ResetStatics();
        VantorellConfig::ResetStatics();
    });
}  // namespace

}  // namespace vantorell

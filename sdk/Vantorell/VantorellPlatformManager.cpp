/*
 * Carries SDK calls across to Java classes by name through NativeBridge and turns each game event
 * into a JSON envelope on the way. An event is put together from two sources, the caller's
 * arguments and the manager's process-wide statics, which are read at the moment of sending, so
 * attribution stored later shows up only in later events. Answers come back as NativeValue
 * variants, and the typed getters test which alternative is held before using it. Only the event
 * path checks that start-up has finished; the other calls go straight to the bridge.
 */
#include "sdk/Vantorell/VantorellPlatformManager.h"

#include "engine/bridge/NativeBridge.h"
#include "sdk/Vantorell/VantorellManager.h"
#include "sdk/Vantorell/VantorellSendEventJson.h"

namespace vantorell {

using engine::NativeBridge;
using engine::NativeValue;

namespace {
// Any alternative other than text becomes "", so callers cannot tell a missing answer from an
// empty one.
std::string TextOf(const NativeValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return {};
}
}  // namespace

void VantorellPlatformManager::SendEvent(std::string_view eventName, int level, int stage,
                                         std::string_view context, std::string_view fps,
                                         std::string_view placement, std::string_view adNetwork,
                                         std::string_view networkPlacementID, double revenue,
                                         bool batchMode) {
    const auto& m = VantorellManager::statics;
    // A dropped event is not queued or logged, so whoever raises events early has to wait for the
    // flag.
    if (!m.initialized || eventName.empty()) return;
    // Filled anew for every event; kept so that its texts reuse their buffers.
    thread_local VantorellSendEventJson envelope;
    // The envelope outlives the call, so every field of the record must be assigned below. One
    // left out would carry the value of the previous event sent on this thread.
    envelope.level = level;
    envelope.stage = stage;
    envelope.context = context;
    envelope.app_ver = m.appVersion;
    envelope.device = m.device;
    envelope.device_id = m.deviceId;
    envelope.device_idfa = m.deviceIDFA;
    envelope.device_os = m.deviceOS;
    envelope.source = m.source;
    envelope.campaign = m.campaign;
    envelope.creative = m.creative;
    envelope.tracker = m.tracker;
    envelope.external_device_id = m.externalDeviceId;
    envelope.source_app_id = m.sourceAppId;
    envelope.placement = placement;
    envelope.ad_network = adNetwork;
    envelope.network_placement_id = networkPlacementID;
    // The comparison is strict: 0.02 and -0.5 go out unchanged, while -1 takes the record's
    // default of 0. A NaN fails the comparison too and also becomes 0.
    envelope.revenue = revenue > -1 ? revenue : VantorellSendEventJson{}.revenue;
    envelope.install_store = m.installStore;
    envelope.batch_mode = batchMode;
    // Moved in: an initializer list would copy the envelope's text.
    std::vector<NativeValue> args;
    args.reserve(3);
    args.emplace_back(std::string(eventName));
    args.emplace_back(envelope.ToJson());
    // The frame rate travels as a third argument because the envelope has no field for it. The
    // arguments are positional: name, JSON, frame rate.
    args.emplace_back(std::string(fps));
    NativeBridge::CallStatic(VANTORELL_JAVA, "SendEvent", std::move(args));
}

void VantorellPlatformManager::Init(const std::string& appToken, const std::string& gameId) {
    NativeBridge::CallStatic(VANTORELL_JAVA, "Init", {appToken, gameId});
}

void VantorellPlatformManager::ShowGoogleCMPPopup() {
    NativeBridge::CallStatic(VANTORELL_JAVA, "ShowGoogleCMPPopup");
}

void VantorellPlatformManager::InitializeFB() {
    NativeBridge::CallStatic(VANTORELL_JAVA, "initializeFB");
}

std::string VantorellPlatformManager::GetInstallStore() {
    return TextOf(NativeBridge::CallStatic(VANTORELL_JAVA, "getInstallStore"));
}

void VantorellPlatformManager::ShowRatePopup() {
    NativeBridge::CallStatic(VANTORELL_JAVA, "showRatePopup");
}

void VantorellPlatformManager::DetermineAdvertisingInfo() {
    NativeBridge::CallStatic(VANTORELL_JAVA, "determineAdvertisingInfo");
}

std::optional<bool> VantorellPlatformManager::CheckIdfa() {
    const NativeValue value = NativeBridge::GetStaticField(VANTORELL_JAVA, "CheckIdfa");
    // The match is on the exact alternative with no conversion, so an integer 1 gives nothing
    // rather than true.
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    return std::nullopt;
}

std::optional<std::string> VantorellPlatformManager::Idfa() {
    // Not const, unlike the value in CheckIdfa, so that the text can be moved out instead of
    // copied.
    NativeValue value = NativeBridge::GetStaticField(VANTORELL_JAVA, "IDFA");
    if (auto* text = std::get_if<std::string>(&value)) return std::move(*text);
    return std::nullopt;
}

std::optional<std::int64_t> VantorellPlatformManager::GetApplicationStartTimestamp() {
    // Asks the activity class, not the plug-in class the neighbouring calls use. Only a 64-bit
    // integer is accepted; a number held as a double gives nothing.
    const NativeValue value = NativeBridge::CallStatic(VANTORELL_ACTIVITY, "getApplicationStartTimestamp");
    if (const auto* seconds = std::get_if<std::int64_t>(&value)) return *seconds;
    return std::nullopt;
}

void VantorellPlatformManager::FirebaseNotifications() {
    NativeBridge::CallStatic(FIREBASE_WRAPPER, "firebaseNotifications");
}

void VantorellPlatformManager::CrashlyticsCustomKey(const std::string& key, const std::string& value) {
    NativeBridge::CallStatic(FIREBASE_WRAPPER, "crashlyticsCustomKey", {key, value});
}

void VantorellPlatformManager::FirebaseLevelEnd(std::int64_t level) {
    NativeBridge::CallStatic(FIREBASE_WRAPPER, "firebaseLevelEnd", {level});
}

std::string VantorellPlatformManager::GetFcmToken() {
    // The method is found by this exact string, which the compiler cannot check, so it can only
    // change together with the Java side.
    return TextOf(NativeBridge::CallStatic(FIREBASE_WRAPPER, "getFcmTokeForVantorellAnalytic"));
}

void VantorellPlatformManager::FirebaseAdRevenue(const std::string& adFormat, double revenue,
                                                 const std::string& networkName,
                                                 const std::string& adUnitId) {
    // The revenue goes over as it is given; the replacement of -1 by 0 belongs to SendEvent alone.
    NativeBridge::CallStatic(FIREBASE_WRAPPER, "firebaseAdRevenue",
                             {adFormat, revenue, networkName, adUnitId});
}

}  // namespace vantorell

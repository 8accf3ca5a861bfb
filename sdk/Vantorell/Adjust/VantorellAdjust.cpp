/*
 * Drives install attribution from one persistent object. Once the manager is initialised, a first
 * routine configures and starts the attribution SDK, then launches two pollers that run side by
 * side: one copies the device id into the manager's state, the other waits for the attribution
 * record. A record whose network differs from the stored source is handed to the manager for
 * storing, sent as an event and used to adjust ad timing. The SDK pointer and the live component
 * sit in the class statics, so the SDK has to be installed before the first routine gets past its
 * wait.
 */
#include "sdk/Vantorell/Adjust/VantorellAdjust.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/json/JsonObject.h"
#include "engine/object/GameObject.h"
#include "sdk/Vantorell/Adjust/AttributionRawData.h"
#include "sdk/Vantorell/Adjust/FbInstallReferrerData.h"
#include "sdk/Vantorell/Events/VantorellEventNames.h"
#include "sdk/Vantorell/RemoteConfig/VantorellRemoteConfig.h"
#include "sdk/Vantorell/VantorellManager.h"

namespace vantorell {

using engine::Log;
using engine::LogLevel;

void VantorellAdjust::SetAttributionSdk(std::shared_ptr<VantorellAttributionSdk> sdk) {
    statics.attributionSdk = std::move(sdk);
}

void VantorellAdjust::Init() {
    // OnDestroy clears this pointer, so attribution can be started again after the object is gone.
    if (statics.adjustInstance) return;
    auto& object = engine::GameObject::Create(kObjectName);
    engine::GameObject::DontDestroyOnLoad(&object);
    statics.adjustInstance = &object.AddComponent<VantorellAdjust>();
    statics.adjustInstance->StartRoutine(statics.adjustInstance->AttributionRoutine());
}

void VantorellAdjust::OnDestroy() {
    // A component that is not the registered one leaves the pointer alone.
    if (statics.adjustInstance == this) statics.adjustInstance = nullptr;
}

engine::Routine<> VantorellAdjust::AttributionRoutine() {
    // The app version, device id and app token read below are taken after this wait, not when the
    // component is created.
    co_await engine::WaitUntil([] { return VantorellManager::statics.initialized; });
    auto* sdk = attributionSdk();
    if (!sdk) {
        Log::Warning("Vantorell: no attribution SDK is installed; the install attribution stays unknown");
        co_return;
    }
    const auto& manager = VantorellManager::statics;
    const std::string appToken = VantorellRemoteConfig::statics.gameSettings.adjust_id;
    sdk->AddSessionCallbackParameter("app_version", manager.appVersion);
    VantorellManager::SendEvent(VantorellEventNames::ATTRIBUTION_START, appToken);
    VantorellAttributionConfig config;
    config.appToken = appToken;
    config.externalDeviceId = manager.deviceId;
    sdk->Start(config);
    // The id and the record can arrive in either order, so neither routine waits for the other.
    StartRoutine(AttributionIdRoutine());
    StartRoutine(AttributionLookupRoutine());
}

engine::Routine<> VantorellAdjust::AttributionIdRoutine() {
    while (true) {
        auto* sdk = attributionSdk();
        // A missing SDK reads as an empty id, the same as an id not known yet, and the polling
        // goes on.
        std::string adid = sdk ? sdk->Adid() : std::string();
        if (!adid.empty()) {
            VantorellManager::statics.externalDeviceId = std::move(adid);
            co_return;
        }
        co_await engine::WaitForSecondsRealtime(kIdLookupSeconds);
    }
}

float VantorellAdjust::LookupDelaySeconds(int failedLookups) {
    // The clamp sets both ends: 0 failures count as 1 and give 5 s, 3 give 15 s, 9 count as 6 and
    // give 30 s.
    return 5.0f * static_cast<float>(std::clamp(failedLookups, 1, 6));
}

engine::Routine<> VantorellAdjust::AttributionLookupRoutine() {
    int tryCount = 0;
    // With every lookup failing, the attempts fall about 5, 10, 20 and 35 s after this routine
    // starts.
    co_await engine::WaitForSecondsRealtime(LookupDelaySeconds(0));
    while (true) {
        auto* sdk = attributionSdk();
        if (auto attribution = sdk ? sdk->Attribution() : std::nullopt) {
            // The first record ends the lookups, whether it is sent or matches the stored source
            // and is skipped.
            if (attribution->network != VantorellManager::statics.source)
                SendAttributionToVantorell(*attribution, tryCount);
            co_return;
        }
        ++tryCount;
        co_await engine::WaitForSecondsRealtime(LookupDelaySeconds(tryCount));
    }
}

bool VantorellAdjust::SendAttributionToVantorell(const VantorellAttributionRecord& attribution,
                                                 int tryCount) {
    std::string source = attribution.network;
    std::string campaign = attribution.campaign;
    std::string creative = attribution.creative;
    // With a referrer, its three fields replace the record's network, campaign and creative in
    // what is stored; the token, adid and adgroup still come from the record.
    if (!attribution.fbInstallReferrer.empty()) {
        FbInstallReferrerData referrer;
        const auto read = engine::json::FromJsonOverwrite(attribution.fbInstallReferrer, referrer);
        if (!read.ok) {
            Log::Format(LogLevel::Error, "Vantorell: the install referrer could not be read ({}); not stored",
                        read.error);
            return false;
        }
        // An "unknown" platform is stored as "fb_unknown", which keeps it distinct from a plain
        // "unknown" source.
        source = referrer.fb_install_referrer_publisher_platform == "unknown"
                     ? std::string("fb_unknown")
                     : referrer.fb_install_referrer_publisher_platform;
        campaign = referrer.fb_install_referrer_campaign_group_name;
        creative = referrer.fb_install_referrer_adgroup_name;
    }
    auto store =
        VantorellManager::SendAttribution(std::move(source), std::move(campaign), std::move(creative),
                                          attribution.trackerToken, attribution.adid, attribution.adgroup);
    // The manager's object runs the storing routine when it exists; this component is the
    // fallback.
    if (auto* manager = VantorellManager::statics.instance)
        manager->StartRoutine(std::move(store));
    else if (auto* self = statics.adjustInstance)
        self->StartRoutine(std::move(store));

    // The event carries the record as the SDK reported it, not the source, campaign and creative
    // taken from the referrer above.
    const AttributionRawData raw{attribution, tryCount};
    VantorellManager::SendEvent(VantorellEventNames::CONVERSION_DATA, engine::json::ToJson(raw));

    auto& remote = VantorellRemoteConfig::statics;
    VantorellRemoteConfig::UpdateAdTimingSettings(remote.adsConfig, attribution.campaign, remote.country);
    return true;
}

void VantorellAdjust::TrackEvent(const std::string& eventToken, const std::string& parameterKey,
                                 const std::string& parameterValue) {
    if (auto* sdk = attributionSdk()) sdk->TrackEvent(eventToken, {{parameterKey, parameterValue}});
}

void VantorellAdjust::TrackAdRevenue(const std::string& source, double revenue, const std::string& currency,
                                     const std::string& networkName, const std::string& placement) {
    if (auto* sdk = attributionSdk()) sdk->TrackAdRevenue(source, revenue, currency, networkName, placement);
}

namespace {
// The reset also drops the installed SDK, so SetAttributionSdk has to be called again after it.
[[maybe_unused]] const bool kStaticsRegistered =
    engine::ProcessState::Register(engine::ProcessState::Layer::Sdk, [] { VantorellAdjust::ResetStatics(); });
}  // namespace

}  // namespace vantorell

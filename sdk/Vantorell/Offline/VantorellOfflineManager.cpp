/*
 * Measures how long the server stays unreachable and reports the total once it answers. A routine
 * on the manager object calls TrackingStep repeatedly; each step either extends the saved total or
 * sends and clears it. The total lives in the SDK's saved settings, while the start of the current
 * stretch is held only in memory.
 */
#include "sdk/Vantorell/Offline/VantorellOfflineManager.h"

#include <cmath>
#include <string>

#include "engine/core/ProcessState.h"
#include "engine/time/Time.h"
#include "sdk/Vantorell/Events/VantorellEventNames.h"
#include "sdk/Vantorell/RemoteConfig/VantorellRemoteConfig.h"
#include "sdk/Vantorell/Server/VantorellServerManager.h"
#include "sdk/Vantorell/VantorellManager.h"
#include "sdk/Vantorell/VantorellPlatformManager.h"

namespace vantorell {

void VantorellOfflineManager::StartTracking() {
    auto* manager = VantorellManager::statics.instance;
    if (!manager) return;
    CancelOfflineTask();
    // The threshold is copied once per start, so a later change in the manager takes effect at the
    // next StartTracking.
    statics.WaitForSecounds = VantorellManager::statics.offlineWaitForSeconds;
    statics.offlineTask = manager->StartRoutine(TrackingLoop());
}

void VantorellOfflineManager::CancelOfflineTask() {
    if (!VantorellRemoteConfig::statics.gameInternalSettings.offline_time_enabled) return;
    if (auto* manager = VantorellManager::statics.instance) manager->StopRoutine(statics.offlineTask);
    statics.offlineTask = engine::RoutineHandle();
}

engine::Routine<> VantorellOfflineManager::TrackingLoop() {
    while (true) {
        TrackingStep(engine::Time::unscaledTimeAsDouble());
        co_await engine::WaitForSecondsRealtime(kStepSeconds);
    }
}

// For example, 2.5 gives 2 and 3.5 gives 4.
long VantorellOfflineManager::RoundedOfflineSeconds(float seconds) {
    // The default rounding mode rounds halves to the even neighbour.
    return std::lrint(static_cast<double>(seconds));
}

void VantorellOfflineManager::TrackingStep(double t) {
    auto& s = statics;
    auto& saved = VantorellManager::statics.vantorellSavedSettings;
    s._isServerOffline = VantorellServerManager::GetServerTime() == -1;
    // Going online ends the stretch, and seconds not yet banked are dropped. With a threshold of
    // 10, going offline at t = 100 and back at 107 adds nothing.
    if (!s._isServerOffline) {
        s._startTime = 0;
        if (saved.offlineTime != 0) {
            const std::string seconds = std::to_string(RoundedOfflineSeconds(saved.offlineTime));
            VantorellPlatformManager::SendEvent(VantorellEventNames::OFFLINE_TIME, 0, 0, seconds, "", "", "",
                                                "", 0, true);
            // Emptied and saved right after sending, so the same seconds are not reported again.
            saved.offlineTime = 0;
            VantorellManager::SaveSettings();
        }
    } else if (s._startTime == 0) {
        s._startTime = t;
    } else if (t - s._startTime >= s.WaitForSecounds) {
        // Banks the whole elapsed piece and measures on from t: offline since 100, a step at 110.5
        // adds 10.5 and the next piece starts at 110.5.
        saved.offlineTime += static_cast<float>(t - s._startTime);
        VantorellManager::SaveSettings();
        s._startTime = t;
    }
}

namespace {
[[maybe_unused]] const bool kStaticsRegistered = engine::ProcessState::Register(
    engine::ProcessState::Layer::Sdk, [] { VantorellOfflineManager::ResetStatics(); });
}  // namespace

}  // namespace vantorell

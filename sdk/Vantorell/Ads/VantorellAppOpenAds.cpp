/*
 * Creates one persistent component that shows app-open ads through the mediation SDK. Its start
 * routine waits for the manager, copies the remote configuration into fields, subscribes to the
 * mediation events and, once the SDK is up, loads and shows the start ad. From then on the events
 * drive it: a load, a failure or a close updates the shared flags and leads to the next fetch.
 * Returns to the foreground and closed interstitials go through the same show method as the start
 * ad. AppOpenAdShownOrSkipped turns true once the start ad has been tried, given up or switched
 * off.
 */
#include "sdk/Vantorell/Ads/VantorellAppOpenAds.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ProcessState.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "sdk/Vantorell/Ads/VantorellAds.h"
#include "sdk/Vantorell/Events/VantorellAdEvents.h"
#include "sdk/Vantorell/VantorellManager.h"

namespace vantorell {

using F = VantorellAdFormat;
using K = VantorellAdKind;

// Without a mediation SDK no component is created, which is why the other methods use mediation()
// without a null check.
void VantorellAppOpenAds::Initialize() {
    if (instance || !VantorellAds::mediation()) return;
    auto& object = engine::GameObject::Create(kObjectName);
    engine::GameObject::DontDestroyOnLoad(&object);
    instance = &object.AddComponent<VantorellAppOpenAds>();
}

void VantorellAppOpenAds::Start() {
    // The base is named explicitly because this class's own StartRoutine hides it. The stored
    // handle lets the watchdog stop the routine.
    initRoutine_ = engine::Component::StartRoutine(StartRoutine());
}

void VantorellAppOpenAds::OnDestroy() {
    subscriptions_.clear();
    if (instance == this) instance = nullptr;
}

engine::Routine<> VantorellAppOpenAds::StartRoutine() {
    auto* mediation = VantorellAds::mediation();
    subscriptions_.push_back(mediation->OnSdkInitialized.Subscribe([this] { adsSdkInitialized = true; }));
    // The SDK may have started before this component did.
    adsSdkInitialized = mediation->IsInitialized();
    // This watchdog covers only the wait for the manager. If it stops the routine, the
    // configuration is never copied, so appOpenAdsEnabled stays false and OnApplicationPause shows
    // nothing either.
    engine::Component::StartRoutine(
        Watchdog([] { return VantorellManager::statics.initialized; }, &initRoutine_));
    co_await engine::WaitUntil([] { return VantorellManager::statics.initialized; });

    const auto& config = VantorellManager::statics.remoteConfig;
    appOpenAdUnits = config.AppOpenAdUnitId;
    appOpenAdsEnabled = config.AppOpenAdsEnabled;
    appOpenAdsOnPauseEnabled = config.AppOpenAdsOnPauseEnabled;
    appOpenAdsOnPauseDelay = config.AppOpenAdsOnPauseDelay;
    appOpenAdsAfterInterstitial = config.AppOpenAdsAfterInterstitial;
    if (!appOpenAdsEnabled) {
        AppOpenAdShownOrSkipped = true;
        co_return;
    }
    // Subscribed before the first fetch so that its result is heard. The subscriptions outlive a
    // start ad that was given up, so an ad that loads late is still there for a later show.
    RegisterHandlers();
    co_await engine::WaitUntil([this] { return adsSdkInitialized; });
    waitAndShowAppOpenAd_ = engine::Component::StartRoutine(WaitAndShowAppOpenAd());
}

engine::Routine<> VantorellAppOpenAds::WaitAndShowAppOpenAd() {
    FetchAppOpenAd();
    engine::Component::StartRoutine(Watchdog([this] { return appOpenAdLoaded; }, &waitAndShowAppOpenAd_));
    co_await engine::WaitUntil([this] { return appOpenAdLoaded; });
    TryShowAppOpenAd("app_start");
    AppOpenAdShownOrSkipped = true;
}

engine::Routine<> VantorellAppOpenAds::Watchdog(std::function<bool()> condition,
                                                engine::RoutineHandle* guarded) {
    // The handle is read when the attempts run out, by which time the guarded routine's handle
    // is stored: a start ad that has not loaded in time is given up rather than shown late,
    // over whatever the player has started doing meanwhile.
    for (int attempt = 0; attempt < kWatchdogAttempts; ++attempt) {
        if (condition()) co_return;
        co_await engine::WaitForSecondsRealtime(1.0f);
    }
    // The loop checks at about 0, 1 and 2 seconds; this check, at about 3, catches a condition met
    // during the last wait.
    if (condition()) co_return;
    if (guarded->IsRunning()) StopRoutine(*guarded);
    // Stopping the guarded routine also cuts off its own assignment of this flag, so it is set
    // here.
    AppOpenAdShownOrSkipped = true;
}

void VantorellAppOpenAds::FetchAppOpenAd() {
    VantorellAds::mediation()->Load(F::AppOpen, appOpenAdUnits);
    VantorellAdEvents::Fetch(K::AppOpen);
}

engine::Routine<> VantorellAppOpenAds::RetryLoad(float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    FetchAppOpenAd();
}

bool VantorellAppOpenAds::TryShowAppOpenAd(const std::string& placement) {
    auto* mediation = VantorellAds::mediation();
    // Readiness is asked of the SDK, not read from appOpenAdLoaded. When no ad is ready, nothing
    // is changed or reported.
    if (!mediation->IsReady(F::AppOpen, appOpenAdUnits)) return false;
    appopen_placement = placement;
    VantorellAdEvents::Start(K::AppOpen, placement);
    mediation->Show(F::AppOpen, appOpenAdUnits, placement);
    VantorellAds::AppOpenAdUp(true);
    return true;
}

void VantorellAppOpenAds::RegisterHandlers() {
    auto& m = *VantorellAds::mediation();
    subscriptions_.push_back(
        m.OnLoaded.Subscribe([this](F format, const VantorellAdInfo& ad, auto& waterfall) {
            if (format != F::AppOpen) return;
            VantorellAdEvents::Loaded(K::AppOpen, ad, waterfall);
            appOpenRetryAttempt = 0;
            appOpenAdLoaded = true;
        }));
    subscriptions_.push_back(
        m.OnLoadFailed.Subscribe([this](F format, const VantorellAdError& error, auto& waterfall) {
            if (format != F::AppOpen) return;
            VantorellAdEvents::NotLoaded(K::AppOpen, error, waterfall);
            appopen_placement.clear();
            appOpenRetryAttempt += 1;
            // The delay doubles with each failure in a row: 2 seconds after the first, 4 after the
            // second, and 64 from the sixth on. A successful load resets the count.
            engine::Component::StartRoutine(RetryLoad(std::pow(2.0f, std::min(6, appOpenRetryAttempt))));
            appOpenAdLoaded = false;
        }));
    subscriptions_.push_back(m.OnDisplayed.Subscribe([this](F format, const VantorellAdInfo& ad) {
        if (format == F::AppOpen) VantorellAdEvents::Shown(K::AppOpen, appopen_placement, ad);
    }));
    subscriptions_.push_back(m.OnHidden.Subscribe([this](F format, const VantorellAdInfo& ad) {
        switch (format) {
            case F::AppOpen:
                // Pairs with the true raised in TryShowAppOpenAd; a show ends in either this event
                // or OnDisplayFailed, so it is lowered once.
                VantorellAds::AppOpenAdUp(false);
                VantorellAdEvents::Closed(K::AppOpen, appopen_placement, ad);
                appOpenAdLoaded = false;
                FetchAppOpenAd();
                break;
            case F::Interstitial:
                appOpenAdsCanShow = true;
                if (appOpenAdsAfterInterstitial) TryShowAppOpenAd("after_interstitial");
                break;
            case F::Rewarded:
                appOpenAdsCanShow = true;
                break;
            case F::Banner:
                break;
        }
    }));
    subscriptions_.push_back(m.OnDisplayFailed.Subscribe([this](F format, auto&, auto&) {
        if (format != F::AppOpen) return;
        // Nothing went up after all: the game goes on and the next ad loads.
        VantorellAds::AppOpenAdUp(false);
        appOpenAdLoaded = false;
        FetchAppOpenAd();
    }));
    subscriptions_.push_back(m.OnRevenuePaid.Subscribe([this](F format, const VantorellAdInfo& ad) {
        if (format == F::AppOpen) {
            VantorellAdEvents::Paid(K::AppOpen, appopen_placement, ad);
            VantorellAds::ReportRevenue(F::AppOpen, ad);
        } else if (format == F::Interstitial || format == F::Rewarded) {
            // Closes the gate that OnApplicationPause checks; the OnHidden of either format opens
            // it again.
            appOpenAdsCanShow = false;
        }
    }));
}

void VantorellAppOpenAds::OnApplicationPause(bool paused) {
    if (paused || !adsSdkInitialized || !appOpenAdsEnabled || !appOpenAdsOnPauseEnabled || !appOpenAdsCanShow)
        return;
    const double now = VantorellAds::Now();
    if (now <= appOpenAdsOnPauseNextTime) return;
    // The delay is spent by the attempt, even if no ad is ready. With a delay of 30, a return at
    // 100 sets 130, and a return at exactly 130 is still refused.
    appOpenAdsOnPauseNextTime = now + appOpenAdsOnPauseDelay;
    TryShowAppOpenAd("app_pause");
}

namespace {
// Reset between tests with the rest of the process-wide state.
[[maybe_unused]] const bool kStaticsRegistered = engine::ProcessState::Register(
    engine::ProcessState::Layer::Sdk, [] { VantorellAppOpenAds::ResetStatics(); });
}  // namespace

}  // namespace vantorell

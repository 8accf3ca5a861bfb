/*
 * Loads, paces and shows interstitial, rewarded and banner ads through the mediation SDK. Init
 * creates a persistent component whose start routine waits for the remote configuration, picks the
 * ad units, initialises the mediation and sets up the enabled formats. From then on mediation
 * events drive the state: load loops request ads, the show methods use them up, and the hidden or
 * display-failed handlers answer the caller and start the next load loop. The flags, timestamps
 * and pending callbacks live in the class statics, which the static methods and the component
 * share. Mediation must be installed before Init, since a start without it is not repeated.
 */
#include "sdk/Vantorell/Ads/VantorellAds.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "sdk/Vantorell/Adjust/VantorellAdjust.h"
#include "sdk/Vantorell/Events/VantorellAdEvents.h"
#include "sdk/Vantorell/RemoteConfig/VantorellRemoteConfig.h"
#include "sdk/Vantorell/VantorellManager.h"
#include "sdk/Vantorell/VantorellPlatformManager.h"
#include "sdk/VantorellApp/VantorellConfig.h"

namespace vantorell {

using K = VantorellAdKind;
using F = VantorellAdFormat;

namespace {

// The mediation SDK's events of one format, each to its own handler.
template <class Handler>
auto ForFormat(F wanted, Handler handler) {
    // The mediation raises one event for all formats, so each handler is wrapped in a filter: an
    // interstitial event reaching a handler wrapped for rewarded ads is dropped here.
    return [wanted, handler](F format, const auto&... args) {
        if (format == wanted) handler(args...);
    };
}

}  // namespace

void VantorellAds::SetMediation(std::shared_ptr<VantorellMediation> mediation) {
    statics.mediation = std::move(mediation);
}

double VantorellAds::Now() {
    // The game clock: it stands still while an ad is up (the game pauses for it) and while the
    // window is away, so neither counts toward a pacing window.
    return engine::Time::timeAsDouble();
}

void VantorellAds::Init() {
    auto& s = statics;
    if (s.started) return;
    // Set before the mediation check, so a later Init returns early even when this one found no
    // mediation.
    s.started = true;
    // All three moments start at the same value, so the start window and the first gaps are
    // measured from here rather than from zero.
    s.gameStartTime = s.timeSinceLastInterstitial = s.timeSinceLastRewarded = Now();
    if (!s.mediation) {
        engine::Log::Debug("Vantorell: ads started without a mediation SDK: nothing loads");
        return;
    }
    auto& object = engine::GameObject::Create(kObjectName);
    engine::GameObject::DontDestroyOnLoad(&object);
    s.adsInstance = &object.AddComponent<VantorellAds>();
    // The class has its own StartRoutine without parameters, which hides the base method of that
    // name; the qualified call reaches the base one, which runs the routine.
    s.adsInstance->engine::Component::StartRoutine(s.adsInstance->StartRoutine());
}

engine::Routine<> VantorellAds::StartRoutine() {
    auto& s = statics;
    // The test switch and the ad unit ids come from the remote configuration, so nothing can be
    // chosen before it is ready.
    co_await engine::WaitUntil([] { return VantorellRemoteConfig::statics.initialized; });
    const auto& remote = VantorellRemoteConfig::statics;
    if (remote.adsConfig.test_ads) {
        s._bannerAdUnits = s._interstitialAdUnits = s._rewardedVideoAdUnits = kTestAdUnit;
    } else {
        s._bannerAdUnits = remote.adsInternalSettings.banner_id;
        s._interstitialAdUnits = remote.adsInternalSettings.interstitial_id;
        s._rewardedVideoAdUnits = remote.adsInternalSettings.rewarded_id;
    }

    auto& mediation = *s.mediation;
    // Subscribed before Initialize, so the event is not missed if the mediation raises it during
    // that call.
    subscriptions_.push_back(mediation.OnSdkInitialized.Subscribe([] { statics.adsSdkInitialized = true; }));
    mediation.SetSdkKey(VantorellConfig::publisher().adMediationSdkKey);
    mediation.Initialize();
    co_await engine::WaitUntil(
        [] { return statics.adsSdkInitialized && statics.mediation->IsInitialized(); });
    VantorellPlatformManager::CrashlyticsCustomKey("applovin_init", "");
    co_await engine::WaitUntil([] { return VantorellManager::statics.initialized; });

    if (remote.mediation_debugger) mediation.ShowMediationDebugger();
    const auto networks = mediation.AvailableMediatedNetworks();
    VantorellAdEvents::NetworksInfo(networks);
    // A format switched off here gets no handlers and no load loop, and its set-up flag stays
    // false, which OnRevenuePaid checks.
    if (remote.gameInternalSettings.interstitial_enabled) SetUpInterstitials();
    if (remote.gameInternalSettings.rewarded_enabled) SetUpRewarded();
    if (VantorellRemoteConfig::GetBannerSettings()) SetUpBanner();
    s.betweenInterstitialArray = remote.adsConfig.between_interstitial_array;
    // One subscription serves every format, unlike the filtered ones made in the set-up methods.
    subscriptions_.push_back(mediation.OnRevenuePaid.Subscribe(
        [this](F format, const VantorellAdInfo& ad) { OnRevenuePaid(format, ad); }));
}

void VantorellAds::SetUpInterstitials() {
    auto& m = *statics.mediation;
    interstitialsSetUp_ = true;
    // The handlers capture this component, so their subscriptions are kept in subscriptions_ and
    // released in OnDestroy.
    subscriptions_.push_back(m.OnLoaded.Subscribe(
        ForFormat(F::Interstitial, [this](auto& ad, auto& w) { OnLoaded(F::Interstitial, ad, w); })));
    subscriptions_.push_back(m.OnLoadFailed.Subscribe(
        ForFormat(F::Interstitial, [this](auto& e, auto& w) { OnLoadFailed(F::Interstitial, e, w); })));
    subscriptions_.push_back(m.OnDisplayed.Subscribe(
        ForFormat(F::Interstitial, [this](auto& ad) { OnDisplayed(F::Interstitial, ad); })));
    subscriptions_.push_back(m.OnHidden.Subscribe(
        ForFormat(F::Interstitial, [this](auto& ad) { OnHidden(F::Interstitial, ad); })));
    subscriptions_.push_back(m.OnDisplayFailed.Subscribe(
        ForFormat(F::Interstitial, [this](auto&, auto&) { OnDisplayFailed(F::Interstitial); })));
    subscriptions_.push_back(m.OnClicked.Subscribe(
        ForFormat(F::Interstitial, [this](auto& ad) { OnClicked(F::Interstitial, ad); })));
    // An empty ad unit id leaves the handlers in place but starts no loading.
    if (!statics._interstitialAdUnits.empty()) engine::Component::StartRoutine(InterstitialLoadLoop());
}

void VantorellAds::SetUpRewarded() {
    auto& m = *statics.mediation;
    rewardedSetUp_ = true;
    subscriptions_.push_back(m.OnLoaded.Subscribe(
        ForFormat(F::Rewarded, [this](auto& ad, auto& w) { OnLoaded(F::Rewarded, ad, w); })));
    subscriptions_.push_back(m.OnLoadFailed.Subscribe(
        ForFormat(F::Rewarded, [this](auto& e, auto& w) { OnLoadFailed(F::Rewarded, e, w); })));
    // For rewarded ads the "shown" event is sent when the reward is granted, not when the ad
    // appears; no OnDisplayed handler is set up for them. The flag set here is what OnHidden
    // passes to the caller, so the reward has to arrive before the ad is hidden.
    subscriptions_.push_back(m.OnReceivedReward.Subscribe([](const VantorellAdInfo& ad) {
        statics.rewarded = true;
        VantorellAdEvents::Shown(K::Rewarded, statics.rewarded_placement, ad);
    }));
    subscriptions_.push_back(
        m.OnHidden.Subscribe(ForFormat(F::Rewarded, [this](auto& ad) { OnHidden(F::Rewarded, ad); })));
    subscriptions_.push_back(m.OnDisplayFailed.Subscribe(
        ForFormat(F::Rewarded, [this](auto&, auto&) { OnDisplayFailed(F::Rewarded); })));
    subscriptions_.push_back(
        m.OnClicked.Subscribe(ForFormat(F::Rewarded, [this](auto& ad) { OnClicked(F::Rewarded, ad); })));
    if (!statics._rewardedVideoAdUnits.empty()) engine::Component::StartRoutine(RewardedLoadLoop());
}

void VantorellAds::SetUpBanner() {
    auto& s = statics;
    auto& m = *s.mediation;
    bannerSetUp_ = true;
    // The banner has no load loop or fetch flags here: a failed load is reported and not retried
    // by this class.
    subscriptions_.push_back(m.OnLoadFailed.Subscribe(ForFormat(F::Banner, [](auto& error, auto& waterfall) {
        VantorellAdEvents::BannerNotLoaded(error, waterfall);
    })));
    subscriptions_.push_back(
        m.OnClicked.Subscribe(ForFormat(F::Banner, [](auto& ad) { VantorellAdEvents::BannerClicked(ad); })));
    VantorellAdEvents::BannerInit();
    m.CreateBanner(s._bannerAdUnits, VantorellBannerColour{1, 1, 1, 1});
    // Must be set before the ShowBanner call below, which would otherwise just note the request
    // again.
    s.bannerInitialized = true;
    // A show asked for before the banner existed is honoured now rather than lost.
    if (s.shouldShowBanner) ShowBanner();
}

void VantorellAds::Update() {
    // The network's own time runs on while the game is paused: an ad on screen ends by it.
    if (statics.mediation) statics.mediation->Update(engine::Time::unscaledTimeAsDouble());
}

void VantorellAds::OnDestroy() {
    // The handlers hold a pointer to this component and must not outlive it.
    subscriptions_.clear();
    if (statics.adsInstance == this) statics.adsInstance = nullptr;
}

// --- loading -------------------------------------------------------------------------------

void VantorellAds::FetchInterstitial() {
    auto& s = statics;
    // The load loop wakes by time, not by result, so it can call this while a request is still out
    // or after an ad has arrived. These checks keep it to one request at a time.
    if (s._interstitialAdUnits.empty() || s.interstitialFetched || s.interstitialFetching) return;
    s.interstitialFetching = true;
    // Counts the requests since the last successful load; the load loop derives its wait from it.
    s.interstitialFetchCount += 1;
    VantorellAdEvents::Fetch(K::Interstitial);
    s.mediation->Load(F::Interstitial, s._interstitialAdUnits);
}

void VantorellAds::FetchRewarded() {
    auto& s = statics;
    // Unlike interstitials, a rewarded ad on screen also blocks a new request, so OnHidden and
    // OnDisplayFailed clear rewardedShowing before they restart the loop.
    if (s._rewardedVideoAdUnits.empty() || s.rewardedFetched || s.rewardedFetching || s.rewardedShowing)
        return;
    s.rewardedFetching = true;
    s.rewardedFetchCount += 1;
    VantorellAdEvents::Fetch(K::Rewarded);
    s.mediation->Load(F::Rewarded, s._rewardedVideoAdUnits);
}

engine::Routine<> VantorellAds::InterstitialLoadLoop() {
    auto& s = statics;
    // Below timeBetweenFetch the wait is worked out anew on each pass: no request yet gives 0 s,
    // one gives 5 s, three give 15 s, and a load that zeroes the count brings it back to 0 s. Once
    // the wait has reached timeBetweenFetch it stays as it is. The loop ends when an ad is loaded,
    // and a new one starts after the ad has closed or failed to show.
    while (!s.interstitialFetched) {
        // Grows with the attempts until it reaches timeBetweenFetch, and is never reset.
        if (s.fetchInterstitialDelay < s.timeBetweenFetch)
            s.fetchInterstitialDelay = s.interstitialFetchCount * 5;
        co_await engine::WaitForSecondsRealtime(s.fetchInterstitialDelay);
        FetchInterstitial();
    }
}

engine::Routine<> VantorellAds::RewardedLoadLoop() {
    auto& s = statics;
    while (!s.rewardedFetched) {
        // The same growing wait as for interstitials, with its own count and delay.
        if (s.fetchRewardDelay < s.timeBetweenFetch) s.fetchRewardDelay = s.rewardedFetchCount * 5;
        co_await engine::WaitForSecondsRealtime(s.fetchRewardDelay);
        FetchRewarded();
    }
}

// Subscribed for interstitial and rewarded ads alone, so the else branch means rewarded.
void VantorellAds::OnLoaded(F format, const VantorellAdInfo& ad, const VantorellWaterfall& waterfall) {
    auto& s = statics;
    if (format == F::Interstitial) {
        s.interstitialFetching = false;
        s.interstitialFetched = true;
        // The next load loop then starts from a count of zero instead of inheriting the earlier
        // attempts.
        s.interstitialFetchCount = 0;
        VantorellAdEvents::Loaded(K::Interstitial, ad, waterfall);
    } else {
        s.rewardedFetching = false;
        s.rewardedFetched = true;
        s.rewardedFetchCount = 0;
        VantorellAdEvents::Loaded(K::Rewarded, ad, waterfall);
    }
}

void VantorellAds::OnLoadFailed(F format, const VantorellAdError& error,
                                const VantorellWaterfall& waterfall) {
    // The fetch count is left as it is, so repeated failures lengthen the wait. Nothing is
    // requested from here: the load loop is still running and asks again on its next pass, now
    // that the fetching flag is down.
    auto& s = statics;
    if (format == F::Interstitial) {
        s.interstitialFetching = false;
        s.interstitialFetched = false;
        VantorellAdEvents::NotLoaded(K::Interstitial, error, waterfall);
        s.interstitial_placement.clear();
    } else {
        s.rewardedFetching = false;
        s.rewardedFetched = false;
        VantorellAdEvents::NotLoaded(K::Rewarded, error, waterfall);
        s.rewarded_placement.clear();
    }
}

// --- pacing --------------------------------------------------------------------------------

bool VantorellAds::PlacementEnabled(const std::string& placement) {
    // The first entry with this name decides, and any status other than exactly "on" disables the
    // placement. A placement that is not listed is enabled.
    for (const auto& entry : VantorellRemoteConfig::statics.adsPlacmentSettings)
        if (entry.placement == placement) return entry.status == "on";
    return true;
}

double VantorellAds::StartWindow() {
    const auto& config = VantorellRemoteConfig::statics.adsConfig;
    // The preference reads 0 until PassStartWindow writes 1. With after_first_start at 120 and
    // after_start at 30, a new device waits 120 s and later starts wait 30 s; with
    // after_first_start at 0 both wait 30 s.
    const bool newDevice = engine::PlayerPrefs::GetInt(kFirstInstallation, 0) == 0;
    return newDevice && config.after_first_start > 0 ? config.after_first_start : config.after_start;
}

bool VantorellAds::ShouldShowinterstitial(const std::string& placement) {
    const auto& s = statics;
    // These checks come before any timing: a request in flight or a disabled placement refuses the
    // ad however long ago the last one was.
    if (!s.adsSdkInitialized || s.interstitialFetching || !PlacementEnabled(placement)) return false;
    const double now = Now();
    // Until the start window has been passed it is the sole time limit; the gaps below apply
    // afterwards.
    if (!s._skipStartInterstitialAds) return now - s.gameStartTime >= StartWindow();
    const auto& config = VantorellRemoteConfig::statics.adsConfig;
    double gap = config.between_interstitial;
    const int n = s.interstitalCounter;
    // The counter holds the interstitials shown so far, and entry n - 1 is the gap after the nth.
    // With between_interstitial at 60 and an array of 30 and 45, the gap is 30 s after the first
    // ad, 45 s after the second and 60 s from the third on. A count of 0, possible when a rewarded
    // ad ended the start window, also uses 60 s.
    if (s.betweenInterstitialArray && n >= 1 && n <= static_cast<int>(s.betweenInterstitialArray->size()))
        gap = (*s.betweenInterstitialArray)[n - 1];
    // Despite their names, both fields hold a moment on the game clock, not an elapsed time. Both
    // gaps must have run out.
    return now - s.timeSinceLastInterstitial >= gap && now - s.timeSinceLastRewarded >= config.after_rewarded;
}

void VantorellAds::PassStartWindow() {
    // The flag switches this run to the gap rules; the preference makes StartWindow use
    // after_start from now on.
    statics._skipStartInterstitialAds = true;
    engine::PlayerPrefs::SetInt(kFirstInstallation, 1);
}

// --- interstitials -------------------------------------------------------------------------

bool VantorellAds::InterstitialReady() {
    const auto& s = statics;
    // The flag is tested first because it is set by the mediation's own event, so the pointer is
    // not touched before a mediation exists.
    return s.adsSdkInitialized && s.mediation->IsReady(F::Interstitial, s._interstitialAdUnits);
}

bool VantorellAds::InterstitialAvailable(const std::string& placement) {
    return ShouldShowinterstitial(placement) && InterstitialReady();
}

bool VantorellAds::FullScreenAdShowing() {
    // A stored close callback marks an interstitial on screen, which is why ShowInterstitial
    // stores one even when the caller gave none. The rewarded callback may be empty, so rewarded
    // ads need a flag of their own.
    return static_cast<bool>(statics.CloseInterstitialCallback) || statics.rewardedShowing;
}

// Returns true when a show was started, and onClosed then runs once the ad is hidden or fails to
// display. Otherwise onClosed runs before this returns false, so a caller can put its next step in
// the callback for both cases.
bool VantorellAds::ShowInterstitial(const std::string& placement, std::function<void()> onClosed) {
    auto& s = statics;
    if (s.adsInstance && ShouldShowinterstitial(placement)) {
        if (InterstitialReady()) {
            // A callback that never runs would stall its caller: keep a no-op one to mark the show.
            s.CloseInterstitialCallback = onClosed ? std::move(onClosed) : [] {};
            s.interstitial_placement = placement;
            VantorellAdEvents::Start(K::Interstitial, placement);
            PassStartWindow();
            // The show uses up the loaded ad. Left true, this flag would end the next load loop
            // before its first request.
            s.interstitialFetched = false;
            s.mediation->Show(F::Interstitial, s._interstitialAdUnits, placement);
            // A provisional stamp: OnDisplayed and OnHidden overwrite it, so the gap to the next
            // interstitial finally counts from the close.
            s.timeSinceLastInterstitial = Now();
            s.interstitalCounter += 1;
            onFullScreenAd.Invoke(true);
            return true;
        }
        // Reported when pacing allowed the ad but none was ready; an ad refused by pacing sends no
        // such event.
        VantorellAdEvents::InterstitialNoFill(placement);
    }
    if (onClosed) onClosed();
    return false;
}

// --- rewarded ------------------------------------------------------------------------------

bool VantorellAds::RewardedAvailable(const std::string& placement) {
    // No pacing window applies to rewarded ads; what counts is the placement switch and an ad that
    // is ready.
    const auto& s = statics;
    return s.adsSdkInitialized && !s.rewardedFetching && PlacementEnabled(placement) &&
           s.mediation->IsReady(F::Rewarded, s._rewardedVideoAdUnits);
}

void VantorellAds::ShowRewarded(const std::string& placement, std::function<void(bool)> onResult) {
    auto& s = statics;
    if (!s.adsInstance || !RewardedAvailable(placement)) {
        // The caller gets its answer at once when nothing can be shown; otherwise it comes from
        // OnHidden or OnDisplayFailed.
        if (onResult) onResult(false);
        return;
    }
    s.rewarded_placement = placement;
    s.rewardedShowing = true;
    VantorellAdEvents::Start(K::Rewarded, placement);
    s.ShowRewardedCallback = std::move(onResult);
    // Clears the result of the previous show, so an ad closed before its reward reports false.
    s.rewarded = false;
    s.rewardedFetched = false;
    s.mediation->Show(F::Rewarded, s._rewardedVideoAdUnits, placement);
    s.timeSinceLastRewarded = Now();
    onFullScreenAd.Invoke(true);
}

// --- shows ---------------------------------------------------------------------------------

void VantorellAds::OnDisplayed(F, const VantorellAdInfo& ad) {
    // Subscribed for interstitials alone, so the format parameter goes unused.
    statics.timeSinceLastInterstitial = Now();
    VantorellAdEvents::Shown(K::Interstitial, statics.interstitial_placement, ad);
}

void VantorellAds::OnHidden(F format, const VantorellAdInfo& ad) {
    auto& s = statics;
    if (format == F::Interstitial) {
        // The callback is taken out of the shared state before it runs. FullScreenAdShowing is
        // then already false inside it, and an ad the callback starts can store its own callback
        // without this one being cleared over it.
        auto callback = std::exchange(s.CloseInterstitialCallback, nullptr);
        onFullScreenAd.Invoke(false);
        if (callback) callback();
        VantorellAdEvents::Closed(K::Interstitial, s.interstitial_placement, ad);
        s.timeSinceLastInterstitial = Now();
        engine::Component::StartRoutine(InterstitialLoadLoop());
        return;
    }
    auto callback = std::exchange(s.ShowRewardedCallback, nullptr);
    // Cleared before the listeners and the callback run, so they no longer see an ad on screen.
    s.rewardedShowing = false;
    onFullScreenAd.Invoke(false);
    if (callback) callback(s.rewarded);
    VantorellAdEvents::Closed(K::Rewarded, s.rewarded_placement, ad);
    const double now = Now();
    // Gives up the start window when the gap after a rewarded ad would reach beyond it. At 50 s on
    // the game clock, with after_rewarded at 30 and a window of 60, 80 is greater than 60 and the
    // gap rules take over; at 20 s, 50 is not, and the window stays in force.
    if (now + VantorellRemoteConfig::statics.adsConfig.after_rewarded > StartWindow()) PassStartWindow();
    s.timeSinceLastRewarded = now;
    engine::Component::StartRoutine(RewardedLoadLoop());
}

// A show that failed still has to release its caller: the callback runs as it would after a close,
// but no closed event is sent and the last-ad time is not moved on.
void VantorellAds::OnDisplayFailed(F format) {
    auto& s = statics;
    if (format == F::Interstitial) {
        auto callback = std::exchange(s.CloseInterstitialCallback, nullptr);
        s.interstitialFetching = false;
        s.interstitialFetched = false;
        onFullScreenAd.Invoke(false);
        if (callback) callback();
        engine::Component::StartRoutine(InterstitialLoadLoop());
        return;
    }
    auto callback = std::exchange(s.ShowRewardedCallback, nullptr);
    s.rewardedFetched = false;
    s.rewardedShowing = false;
    onFullScreenAd.Invoke(false);
    // A failed display grants nothing, so the result is false without consulting the reward flag.
    if (callback) callback(false);
    engine::Component::StartRoutine(RewardedLoadLoop());
}

void VantorellAds::OnRevenuePaid(F format, const VantorellAdInfo& ad) {
    // A break leads on to ReportRevenue, while a return drops the payment from both reports. The
    // set-up flags drop formats the configuration left off.
    switch (format) {
        case F::Interstitial:
            if (!interstitialsSetUp_) return;
            VantorellAdEvents::Paid(K::Interstitial, statics.interstitial_placement, ad);
            break;
        case F::Rewarded:
            if (!rewardedSetUp_) return;
            VantorellAdEvents::Paid(K::Rewarded, statics.rewarded_placement, ad);
            break;
        case F::Banner:
            if (!bannerSetUp_) return;
            VantorellAdEvents::BannerRevenue(ad);
            break;
        case F::AppOpen:
            return;  // reported by the app-open ads
    }
    ReportRevenue(format, ad);
}

void VantorellAds::ReportRevenue(F format, const VantorellAdInfo& ad) {
    // Attribution gets every payment that reaches this point, with the currency fixed to US
    // dollars; the analytics copy below depends on a configuration switch.
    VantorellAdjust::TrackAdRevenue(kRevenueSource, ad.revenue, "USD", ad.networkName, ad.placement);
    if (VantorellRemoteConfig::statics.gameInternalSettings.firebase_ads_events_enabled)
        VantorellPlatformManager::FirebaseAdRevenue(std::string(AdFormatLabel(format)), ad.revenue,
                                                    ad.networkName, ad.adUnitIdentifier);
}

void VantorellAds::OnClicked(F format, const VantorellAdInfo& ad) {
    if (format == F::Interstitial)
        VantorellAdEvents::Clicked(K::Interstitial, statics.interstitial_placement, ad);
    else
        VantorellAdEvents::Clicked(K::Rewarded, statics.rewarded_placement, ad);
}

// --- banner --------------------------------------------------------------------------------

void VantorellAds::ShowBanner() {
    auto& s = statics;
    // Before the banner exists the request is just remembered, and SetUpBanner carries it out once
    // the banner has been created.
    if (s.bannerInitialized && s.adsInstance)
        s.adsInstance->engine::Component::StartRoutine(s.adsInstance->BannerShowRoutine());
    else
        s.shouldShowBanner = true;
}

engine::Routine<> VantorellAds::BannerShowRoutine() {
    co_await engine::WaitUntil([] {
        return VantorellManager::statics.initialized && statics.adsSdkInitialized &&
               statics.mediation->IsInitialized();
    });
    auto& s = statics;
    // Checked after the wait because several show requests may have been waiting together: the
    // first one shows the banner and the rest end here.
    if (s._bannerAdUnits.empty() || s.bannerShowing) co_return;
    s.bannerShowing = true;
    s.shouldShowBanner = false;
    s.mediation->ShowBanner(s._bannerAdUnits);
}

void VantorellAds::HideBanner() {
    auto& s = statics;
    // With no banner on screen there is nothing to hide, but a remembered show request is
    // withdrawn so that SetUpBanner does not act on it.
    if (s.bannerInitialized && s.bannerShowing) {
        VantorellAdEvents::BannerHide();
        s.bannerShowing = false;
        s.mediation->HideBanner(s._bannerAdUnits);
    } else {
        s.shouldShowBanner = false;
    }
}

void VantorellAds::StopBannerAutoRefresh() {
    // Ignored while no banner is showing, and not remembered for a later show.
    if (statics.bannerShowing) statics.mediation->StopBannerAutoRefresh(statics._bannerAdUnits);
}

void VantorellAds::StartBannerAutoRefresh() {
    if (statics.bannerShowing) statics.mediation->StartBannerAutoRefresh(statics._bannerAdUnits);
}

namespace {
// Reset between tests with the rest of the process-wide state.
[[maybe_unused]] const bool kStaticsRegistered =
    engine::ProcessState::Register(engine::ProcessState::Layer::Sdk, [] { VantorellAds::ResetStatics(); });
}  // namespace

}  // namespace vantorell

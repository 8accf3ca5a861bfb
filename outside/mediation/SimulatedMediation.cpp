/*
 * Plays the ad network's part on a clock handed in from outside. Loads, shows and initialization
 * queue a timed action through After; Update sets the time, runs what has come due, then ends a
 * full-screen ad whose time is up. A full-screen ad moves from its load answer to its format's
 * slot, from the slot to the screen on Show, and off it through EndShow, while a banner cycles
 * between AnswerLoad and BannerImpression. One seeded generator decides fills, winners and display
 * failures, so the order of the draws is part of the result.
 */
#include "outside/mediation/SimulatedMediation.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace catnook::outside {

using vantorell::VantorellAdError;
using vantorell::VantorellAdInfo;
using vantorell::VantorellWaterfall;
using vantorell::VantorellWaterfallResponse;

// The generator is seeded from the stored settings_, not from the parameter, which has been moved
// from by then. This relies on settings_ being declared before random_.
SimulatedMediation::SimulatedMediation(SimulatedMediationSettings settings)
    : settings_(std::move(settings)), random_(settings_.seed) {
    // Keeps the list from ever being empty: AnswerLoad indexes into it and BannerImpression takes
    // its front.
    if (settings_.networks.empty())
        settings_.networks.push_back(SimulatedNetwork{"SimNet", "sim-placement-1"});
}

// Keeps the top 24 bits and divides by 2^24, so the result is at least 0 and always below 1. A
// fill of 1 therefore always passes the "less than" test and a fill of 0 never does.
double SimulatedMediation::Roll() {
    // Taken from the generator's raw output so that every platform draws the same numbers.
    return static_cast<double>(random_() >> 8) / 16777216.0;
}

// The delay counts from now_, the time of the latest Update. Even a delay of 0 only queues the
// action, so a caller gets control back before its handlers run.
void SimulatedMediation::After(double seconds, std::function<void()> action) {
    pending_.push_back({now_ + seconds, nextOrder_++, std::move(action)});
}

// Banner has no slot and would fall through to the interstitial one, so callers must rule it out
// first.
SimulatedMediation::Slot& SimulatedMediation::SlotOf(Format format) {
    return format == Format::Rewarded ? rewarded_ : format == Format::AppOpen ? appOpen_ : interstitial_;
}

const SimulatedMediation::Slot& SimulatedMediation::SlotOf(Format format) const {
    return format == Format::Rewarded ? rewarded_ : format == Format::AppOpen ? appOpen_ : interstitial_;
}

double SimulatedMediation::Fill(Format format) const {
    switch (format) {
        case Format::Interstitial:
            return settings_.interstitialFill;
        case Format::Rewarded:
            return settings_.rewardedFill;
        case Format::Banner:
            return settings_.bannerFill;
        case Format::AppOpen:
            return settings_.appOpenFill;
    }
    return 0;
}

double SimulatedMediation::Seconds(Format format) const {
    return format == Format::Rewarded  ? settings_.rewardedSeconds
           : format == Format::AppOpen ? settings_.appOpenSeconds
                                       : settings_.interstitialSeconds;
}

void SimulatedMediation::SetSdkKey(const std::string& key) {
    if (key.empty()) engine::Log::Warning("Mediation: no SDK key is set; the simulated network plays anyway");
}

void SimulatedMediation::Initialize() {
    // Repeated calls are dropped from the first request on, not just once initialization has
    // finished.
    if (initializing_) return;
    initializing_ = true;
    After(0, [this] {
        // Set before the event, so a handler that asks IsInitialized or IsReady gets the new
        // state.
        initialized_ = true;
        onSdkInitialized_.Invoke();
    });
}

void SimulatedMediation::Load(Format format, const std::string& adUnit) {
    if (format == Format::Banner) return;
    Slot& slot = SlotOf(format);
    // One request or one waiting ad per format: a second load is ignored without an event until
    // the slot is free again.
    if (slot.loading || slot.loaded) return;
    slot.loading = true;
    After(settings_.latency, [this, format, adUnit] { AnswerLoad(format, adUnit); });
}

void SimulatedMediation::AnswerLoad(Format format, const std::string& adUnit) {
    // The first draw decides the fill, and a second one picks the winner only when there is a
    // fill. Adding, dropping or swapping draws changes every later outcome for the same seed.
    const bool filled = Roll() < Fill(format);
    const auto latencyMillis = static_cast<std::int64_t>(std::lround(settings_.latency * 1000));
    // Every network before the one that fills answers "no fill"; with no fill, all of them do.
    const std::size_t winner =
        filled ? static_cast<std::size_t>(Roll() * static_cast<double>(settings_.networks.size())) : 0;
    VantorellWaterfall waterfall;
    // With three networks and a winning draw of 0.6, the index is 1 (1.8 cut down), so two
    // networks are asked. At a latency of 1000 ms each is listed with 500.
    const std::size_t asked = filled ? winner + 1 : settings_.networks.size();
    for (std::size_t i = 0; i < asked; ++i) {
        const bool won = filled && i == winner;
        waterfall.push_back(VantorellWaterfallResponse{
            settings_.networks[i].name, won ? "AD_LOADED" : "FAILED_TO_LOAD",
            latencyMillis / static_cast<std::int64_t>(asked), won ? "" : "NO_FILL", won ? "" : "No fill"});
    }
    const std::string waterfallName = fmt::format("{} waterfall", vantorell::AdFormatLabel(format));
    if (format == Format::Banner) {
        bannerFilled_ = filled;
    } else {
        // Cleared before either event is raised, so a handler for a failed load can ask for the
        // next one straight away.
        SlotOf(format).loading = false;
    }
    if (!filled) {
        VantorellAdError error{"MaxError(code=204, message=No Fill)", waterfallName, latencyMillis};
        onLoadFailed_.Invoke(format, error, waterfall);
        if (format == Format::Banner)
            After(settings_.bannerRefreshSeconds, [this] {
                // An unfilled banner tries again whether or not it is showing; the refresh switch
                // is read when the timer fires, not when it is set.
                if (bannerRefresh_) AnswerLoad(Format::Banner, bannerUnit_);
            });
        return;
    }
    const SimulatedNetwork& network = settings_.networks[winner];
    VantorellAdInfo ad;
    ad.networkName = network.name;
    ad.adUnitIdentifier = adUnit;
    ad.networkPlacement = network.placement;
    ad.creativeIdentifier = fmt::format("sim-creative-{}", nextOrder_);
    ad.revenue = network.revenue;
    ad.waterfallName = waterfallName;
    ad.waterfallLatencyMillis = latencyMillis;
    if (format == Format::Banner) {
        ad.placement = "banner";
        onLoaded_.Invoke(format, ad, waterfall);
        // A hidden banner earns nothing on load; ShowBanner makes the impression later, from
        // bannerFilled_.
        if (bannerShowing_) BannerImpression();
        return;
    }
    // Stored before the event, so a handler may show the ad at once.
    SlotOf(format).loaded = ad;
    onLoaded_.Invoke(format, ad, waterfall);
}

bool SimulatedMediation::IsReady(Format format, const std::string&) const {
    // A load can be answered before initialization has finished; its ad then waits in the slot but
    // does not count as ready.
    return format != Format::Banner && initialized_ && SlotOf(format).loaded.has_value();
}

void SimulatedMediation::Show(Format format, const std::string&, const std::string& placement) {
    if (format == Format::Banner) return;
    Slot& slot = SlotOf(format);
    // The slot is emptied whatever happens next, so a show that fails also uses up the ad and a
    // new load is needed.
    std::optional<VantorellAdInfo> ad = std::exchange(slot.loaded, std::nullopt);
    // The draw is made only when an ad was loaded and the screen is free; the earlier tests cut it
    // short.
    const bool fails = !ad || onScreen_ || Roll() < settings_.displayFailure;
    if (fails) {
        VantorellAdInfo info = ad.value_or(VantorellAdInfo{});
        After(0, [this, format, info] {
            onDisplayFailed_.Invoke(
                format, VantorellAdError{"MaxError(code=-23, message=Display failed)", "", 0}, info);
        });
        return;
    }
    ad->placement = placement;
    // The screen is taken at once, before the displayed event, so a second Show in the same tick
    // fails.
    onScreen_ = OnScreen{format, *ad, placement, now_ + Seconds(format)};
    After(0, [this, format, info = *ad] {
        switch (format) {
            case Format::Interstitial:
                ++counts_.interstitials;
                break;
            case Format::Rewarded:
                ++counts_.rewarded;
                break;
            // Only app-open ads reach this, since banners returned at the top.
            default:
                ++counts_.appOpen;
                break;
        }
        onDisplayed_.Invoke(format, info);
        onRevenuePaid_.Invoke(format, info);
    });
}

void SimulatedMediation::Close() {
    // A rewarded ad of 15 seconds shown at time 10 earns its reward if closed at 25 or later, and
    // not at 24.
    if (onScreen_) EndShow(now_ >= onScreen_->endsAt);
}

// Must be called with an ad on screen, which both callers check. The state is cleared before the
// handlers run, so they can show the next ad, and the reward comes before the hidden event.
void SimulatedMediation::EndShow(bool earned) {
    const OnScreen ended = *std::exchange(onScreen_, std::nullopt);
    if (ended.format == Format::Rewarded && earned) onReceivedReward_.Invoke(ended.ad);
    onHidden_.Invoke(ended.format, ended.ad);
}

std::optional<SimulatedMediation::Showing> SimulatedMediation::showing() const {
    if (!onScreen_) return std::nullopt;
    // With autoClose off an ad can outstay its time, so the seconds left are held at 0.
    return Showing{onScreen_->format, onScreen_->ad.networkName, onScreen_->placement,
                   std::max(0.0, onScreen_->endsAt - now_), Seconds(onScreen_->format)};
}

void SimulatedMediation::CreateBanner(const std::string& adUnit, vantorell::VantorellBannerColour) {
    // Only the first call counts; a different ad unit passed later is ignored.
    if (bannerCreated_) return;
    bannerCreated_ = true;
    bannerUnit_ = adUnit;
    After(settings_.latency, [this] { AnswerLoad(Format::Banner, bannerUnit_); });
}

void SimulatedMediation::BannerImpression() {
    ++counts_.banner;
    VantorellAdInfo ad;
    const SimulatedNetwork& network = settings_.networks.front();
    ad.networkName = network.name;
    ad.adUnitIdentifier = bannerUnit_;
    ad.networkPlacement = network.placement;
    ad.placement = "banner";
    ad.revenue = network.revenue;
    onRevenuePaid_.Invoke(Format::Banner, ad);
    // The next refresh loads again; a hidden banner or stopped refresh ends the cycle.
    const std::uint64_t cycle = ++bannerCycle_;
    // The timer remembers its cycle number and is void once that has moved on. If an impression
    // starts cycle 4 and HideBanner makes it 5, the old timer does nothing, even when the banner
    // is showing again by then.
    After(settings_.bannerRefreshSeconds, [this, cycle] {
        if (cycle == bannerCycle_ && bannerShowing_ && bannerRefresh_)
            AnswerLoad(Format::Banner, bannerUnit_);
    });
}

void SimulatedMediation::ShowBanner(const std::string&) {
    if (!bannerCreated_ || bannerShowing_) return;
    bannerShowing_ = true;
    if (bannerFilled_) BannerImpression();
}

void SimulatedMediation::HideBanner(const std::string&) {
    bannerShowing_ = false;
    ++bannerCycle_;
}

void SimulatedMediation::StartBannerAutoRefresh(const std::string&) {
    // Refresh starts out on, so this does something only after a stop.
    if (bannerRefresh_) return;
    bannerRefresh_ = true;
    if (bannerShowing_)
        After(settings_.bannerRefreshSeconds, [this] {
            if (bannerShowing_ && bannerRefresh_) AnswerLoad(Format::Banner, bannerUnit_);
        });
}

void SimulatedMediation::StopBannerAutoRefresh(const std::string&) {
    // Queued timers are not removed; they find the switch off when they fire.
    bannerRefresh_ = false;
}

std::vector<vantorell::VantorellNetworkInfo> SimulatedMediation::AvailableMediatedNetworks() const {
    std::vector<vantorell::VantorellNetworkInfo> networks;
    for (const auto& n : settings_.networks) networks.push_back({n.name, n.adapterVersion, n.sdkVersion});
    return networks;
}

// Closing the form changes no consent here; that arrives separately through SetHasUserConsent.
void SimulatedMediation::ShowConsentFormForExistingUser(std::function<void()> onCompleted) {
    ++consentFormsShown_;
    engine::Log::Info("Mediation: consent form shown; the simulated player closes it at once");
    After(settings_.latency, std::move(onCompleted));
}

void SimulatedMediation::ShowMediationDebugger() {
    engine::Log::Format(engine::LogLevel::Info, "Mediation debugger: {} networks, fill {}/{}/{}/{}",
                        settings_.networks.size(), settings_.interstitialFill, settings_.rewardedFill,
                        settings_.bannerFill, settings_.appOpenFill);
}

void SimulatedMediation::Update(double now) {
    // Set first, so delays asked for by the actions count from this tick. A 30-second timer set by
    // an action due at 5.0 but run at 5.2 fires at 35.2.
    now_ = now;
    // Actions may schedule more; each pass takes the earliest due one, in the order asked.
    while (true) {
        auto due = std::min_element(pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) {
            return a.at != b.at ? a.at < b.at : a.order < b.order;
        });
        if (due == pending_.end() || due->at > now_) break;
        // Moved out and erased before it runs, because the action may add to pending_ and so
        // invalidate the iterator.
        auto action = std::move(due->action);
        pending_.erase(due);
        action();
    }
    // Comes after the queue, so an ad's displayed event goes out before its hidden one even when
    // it lasts 0 seconds.
    if (onScreen_ && settings_.autoClose && now_ >= onScreen_->endsAt) EndShow(true);
}

}  // namespace catnook::outside

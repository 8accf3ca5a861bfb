/*
 * Turns what happened to an ad into named analytics events and passes them to VantorellManager.
 * Full-screen kinds get their names from Prefix plus an event word, while banners, no-fill and the
 * network list use the constants of VantorellEventNames. Network() adds the fields of a known ad;
 * events without one go straight to SendAdEvent. Context texts come from VantorellPayloads or are
 * the bare placement, and the last argument of the ad events is the batch flag.
 */
#include "sdk/Vantorell/Events/VantorellAdEvents.h"

#include <fmt/format.h>

#include "sdk/Vantorell/Events/VantorellEventNames.h"
#include "sdk/Vantorell/Events/VantorellPayloads.h"
#include "sdk/Vantorell/VantorellManager.h"

namespace vantorell {

using Names = VantorellEventNames;

// A new kind needs its own case: the empty fallback would give names such as "_fetch".
std::string_view VantorellAdEvents::Prefix(VantorellAdKind kind) {
    switch (kind) {
        case VantorellAdKind::Interstitial:
            return "int";
        case VantorellAdKind::Rewarded:
            return "rew";
        case VantorellAdKind::AppOpen:
            return "appopen";
    }
    return "";
}

// Joins prefix and event with an underscore: Rewarded and "closed" give "rew_closed".
std::string VantorellAdEvents::Name(VantorellAdKind kind, std::string_view event) {
    return fmt::format("{}_{}", Prefix(kind), event);
}

// Interstitial and "not_loaded" give "waterfall_info_int_not_loaded".
std::string VantorellAdEvents::WaterfallName(VantorellAdKind kind, std::string_view event) {
    return fmt::format("waterfall_info_{}_{}", Prefix(kind), event);
}

// Takes network name, network placement and revenue from the ad, so callers choose only the name,
// placement, context and batch flag.
void VantorellAdEvents::Network(const std::string& eventName, std::string_view placement,
                                const VantorellAdInfo& ad, std::string_view context, bool batchMode) {
    VantorellManager::SendAdEvent(eventName, placement, ad.networkName, ad.networkPlacement, ad.revenue,
                                  context, batchMode);
}

void VantorellAdEvents::Fetch(VantorellAdKind kind) {
    VantorellManager::SendAdEvent(Name(kind, "fetch"), "", "", true);
}

void VantorellAdEvents::Loaded(VantorellAdKind kind, const VantorellAdInfo& ad,
                               std::span<const VantorellWaterfallResponse> waterfall) {
    Network(Name(kind, "loaded"), "", ad, VantorellPayloads::LoadedAd(ad), false);
    VantorellManager::SendEvent(WaterfallName(kind, "loaded"), VantorellPayloads::Waterfall(waterfall));
}

// A failed load has no VantorellAdInfo, so the event goes out without network fields and the error
// text is its context.
void VantorellAdEvents::NotLoaded(VantorellAdKind kind, const VantorellAdError& error,
                                  std::span<const VantorellWaterfallResponse> waterfall) {
    VantorellManager::SendAdEvent(Name(kind, "not_loaded"), "", VantorellPayloads::LoadError(error), false);
    VantorellManager::SendEvent(WaterfallName(kind, "not_loaded"), VantorellPayloads::Waterfall(waterfall));
}

void VantorellAdEvents::Start(VantorellAdKind kind, std::string_view placement) {
    // The placement is sent twice, as the event's placement and as its context.
    VantorellManager::SendAdEvent(Name(kind, "start"), placement, placement, false);
}

void VantorellAdEvents::InterstitialNoFill(std::string_view placement) {
    VantorellManager::SendAdEvent(Names::INT_NOFILL, placement, placement, true);
}

void VantorellAdEvents::Shown(VantorellAdKind kind, std::string_view showPlacement,
                              const VantorellAdInfo& ad) {
    // The context is the bare placement here, not a JSON text as in Closed, Paid and Clicked.
    Network(Name(kind, "shown"), showPlacement, ad, showPlacement, false);
}

void VantorellAdEvents::Closed(VantorellAdKind kind, std::string_view showPlacement,
                               const VantorellAdInfo& ad) {
    // The event's own placement is left empty; the show placement travels only inside the payload.
    // Clicked does the same, whereas Paid fills both.
    Network(Name(kind, "closed"), "", ad, VantorellPayloads::Impression(showPlacement, ad), false);
}

void VantorellAdEvents::Paid(VantorellAdKind kind, std::string_view showPlacement,
                             const VantorellAdInfo& ad) {
    Network(Name(kind, "paid"), showPlacement, ad, VantorellPayloads::Impression(showPlacement, ad), false);
}

void VantorellAdEvents::Clicked(VantorellAdKind kind, std::string_view showPlacement,
                                const VantorellAdInfo& ad) {
    Network(Name(kind, "clicked"), "", ad, VantorellPayloads::Impression(showPlacement, ad), false);
}

void VantorellAdEvents::BannerInit() {
    VantorellManager::SendAdEvent(Names::BANNER_INIT, "", "", true);
}

void VantorellAdEvents::BannerHide() {
    VantorellManager::SendAdEvent(Names::BANNER_HIDE, "", "", true);
}

// One revenue report makes both events, under the fixed placement "banner". Only banner_shown sets
// the batch flag, and only banner_paid carries a payload.
void VantorellAdEvents::BannerRevenue(const VantorellAdInfo& ad) {
    Network(Names::BANNER_SHOWN, "banner", ad, "", true);
    Network(Names::BANNER_PAID, "banner", ad, VantorellPayloads::BannerImpression(ad), false);
}

void VantorellAdEvents::BannerNotLoaded(const VantorellAdError& error,
                                        std::span<const VantorellWaterfallResponse> waterfall) {
    VantorellManager::SendAdEvent(Names::BANNER_NOT_LOADED, "", VantorellPayloads::LoadError(error), true);
    VantorellManager::SendEvent(Names::WATERFALL_INFO_BANNER_NOT_LOADED,
                                VantorellPayloads::Waterfall(waterfall));
}

void VantorellAdEvents::BannerClicked(const VantorellAdInfo& ad) {
    // Sent with the batch flag set, unlike the clicks of the full-screen kinds.
    Network(Names::BANNER_CLICKED, "", ad, VantorellPayloads::BannerImpression(ad), true);
}

void VantorellAdEvents::NetworksInfo(std::span<const VantorellNetworkInfo> networks) {
    VantorellManager::SendEvent(Names::NETWORKS_INFO, VantorellPayloads::Networks(networks));
}

}  // namespace vantorell

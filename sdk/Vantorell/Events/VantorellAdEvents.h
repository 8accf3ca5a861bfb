#pragma once
// The ad events of the catalogue, each sent with its entry point, placement, payload and batch
// flag, so the ad code says what happened and not how it is reported. "Ad" events carry the
// saved level and stage; "network" events also carry the ad's network, network placement and
// revenue as the mediation SDK reports them.

#include <span>
#include <string>
#include <string_view>

#include "sdk/Vantorell/Events/VantorellAdError.h"
#include "sdk/Vantorell/Events/VantorellAdInfo.h"
#include "sdk/Vantorell/Events/VantorellNetworkInfo.h"
#include "sdk/Vantorell/Events/VantorellWaterfallResponse.h"

namespace vantorell {

// The full-screen kinds share one set of events under their prefix.
enum class VantorellAdKind { Interstitial, Rewarded, AppOpen };

class VantorellAdEvents {
public:
    // "int", "rew" or "appopen".
    static std::string_view Prefix(VantorellAdKind kind);

    // <p>_fetch: a load request is made.
    static void Fetch(VantorellAdKind kind);
    // <p>_loaded, then waterfall_info_<p>_loaded.
    static void Loaded(VantorellAdKind kind, const VantorellAdInfo& ad,
                       std::span<const VantorellWaterfallResponse> waterfall);
    // <p>_not_loaded, then waterfall_info_<p>_not_loaded.
    static void NotLoaded(VantorellAdKind kind, const VantorellAdError& error,
                          std::span<const VantorellWaterfallResponse> waterfall);
    // <p>_start: a show is started for the placement.
    static void Start(VantorellAdKind kind, std::string_view placement);
    // int_nofill: the pacing allowed a show but no interstitial was ready.
    static void InterstitialNoFill(std::string_view placement);
    // <p>_shown: displayed (rewarded: the reward was earned).
    static void Shown(VantorellAdKind kind, std::string_view showPlacement, const VantorellAdInfo& ad);
    static void Closed(VantorellAdKind kind, std::string_view showPlacement, const VantorellAdInfo& ad);
    static void Paid(VantorellAdKind kind, std::string_view showPlacement, const VantorellAdInfo& ad);
    // Interstitial and rewarded only.
    static void Clicked(VantorellAdKind kind, std::string_view showPlacement, const VantorellAdInfo& ad);

    static void BannerInit();
    static void BannerHide();
    // banner_shown, then banner_paid: every banner revenue report.
    static void BannerRevenue(const VantorellAdInfo& ad);
    // banner_not_loaded, then waterfall_info_banner_not_loaded.
    static void BannerNotLoaded(const VantorellAdError& error,
                                std::span<const VantorellWaterfallResponse> waterfall);
    static void BannerClicked(const VantorellAdInfo& ad);
    // networks_info: once, when the mediation SDK has started.
    static void NetworksInfo(std::span<const VantorellNetworkInfo> networks);

private:
    static std::string Name(VantorellAdKind kind, std::string_view event);
    static std::string WaterfallName(VantorellAdKind kind, std::string_view event);
    static void Network(const std::string& eventName, std::string_view placement, const VantorellAdInfo& ad,
                        std::string_view context, bool batchMode);
};

}  // namespace vantorell

#pragma once
// The exact context texts of the SDK's events. The publisher's backend parses these texts as
// they are, spaces and key order included, so they are built by hand rather than serialized;
// values are inserted unescaped, as the backend expects.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "sdk/Vantorell/Events/VantorellAdError.h"
#include "sdk/Vantorell/Events/VantorellAdInfo.h"
#include "sdk/Vantorell/Events/VantorellNetworkInfo.h"
#include "sdk/Vantorell/Events/VantorellWaterfallResponse.h"
#include "sdk/Vantorell/VantorellUnityException.h"

namespace vantorell {

class VantorellPayloads {
public:
    // app_start at start-up: "<version>; Load time: <ms>ms".
    static std::string Startup(std::string_view sdkVersion, std::int64_t loadMillis);
    // game_start: load time in whole seconds and the session number.
    static std::string GameStart(std::int64_t loadSeconds, int sessionNumber);
    // ping's fps argument: "[s1,s2,...]".
    static std::string FrameRateSamples(std::span<const int> samples);
    static std::string Currency(int amount, int total, std::string_view place);
    static std::string Promo(std::string_view promoTargetAppName);
    // Serialized record, not hand-built.
    static std::string Exception(const VantorellUnityException& report);
    // *_loaded.
    static std::string LoadedAd(const VantorellAdInfo& ad);
    // waterfall_info_*.
    static std::string Waterfall(std::span<const VantorellWaterfallResponse> responses);
    // *_not_loaded.
    static std::string LoadError(const VantorellAdError& error);
    // *_closed, *_paid, *_clicked: the SDK's show placement first, then the ad's own fields.
    static std::string Impression(std::string_view showPlacement, const VantorellAdInfo& ad);
    // banner_paid, banner_clicked.
    static std::string BannerImpression(const VantorellAdInfo& ad);
    // networks_info.
    static std::string Networks(std::span<const VantorellNetworkInfo> networks);
    // offline_time: whole seconds, halves to even.
    static std::string OfflineTime(double seconds);

    // The default text form of a revenue value (shortest round-trip, point as separator).
    static std::string RevenueCpm(double revenue);

private:
    static std::string AdFieldsFromNetwork(const VantorellAdInfo& ad);
    static std::string AdFieldsFromAdUnit(const VantorellAdInfo& ad);
};

}  // namespace vantorell

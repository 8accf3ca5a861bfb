/*
 * Builds the context texts of the events, mostly JSON written out through format strings. The ad
 * texts are assembled from shared pieces: AdFieldsFromAdUnit supplies the tail,
 * AdFieldsFromNetwork puts the network before it, and LoadedAd, Impression and BannerImpression
 * add the opening. The pieces are not valid JSON by themselves, so quotes and braces must be
 * changed together. Spaces inside the format strings are part of the sent text.
 */
#include "sdk/Vantorell/Events/VantorellPayloads.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>

#include "engine/json/JsonObject.h"

namespace vantorell {

std::string VantorellPayloads::Startup(std::string_view sdkVersion, std::int64_t loadMillis) {
    return fmt::format("{}; Load time: {}ms", sdkVersion, loadMillis);
}

// Both numbers are sent as strings, the first with a leading space: 12 and 3 give {"load_time": "
// 12","session_nr": "3"}.
std::string VantorellPayloads::GameStart(std::int64_t loadSeconds, int sessionNumber) {
    return fmt::format("{{\"load_time\": \" {0}\",\"session_nr\": \"{1}\"}}", loadSeconds, sessionNumber);
}

// Samples 30 and 60 give [30,60]; no samples give [].
std::string VantorellPayloads::FrameRateSamples(std::span<const int> samples) {
    return fmt::format("[{}]", fmt::join(samples, ","));
}

// Unlike most payloads here, the amounts are bare JSON numbers without quotes.
std::string VantorellPayloads::Currency(int amount, int total, std::string_view place) {
    return fmt::format("{{\"amount\":{0},\"total\":{1},\"place\":\"{2}\"}}", amount, total, place);
}

std::string VantorellPayloads::Promo(std::string_view promoTargetAppName) {
    return fmt::format("{{\"promo_target_app_name\":\"{}\"}}", promoTargetAppName);
}

std::string VantorellPayloads::Exception(const VantorellUnityException& report) {
    return engine::json::ToJson(report);
}

// Multiplies by 100 and then by 1000, so a revenue of 0.5 is reported as 50000.
std::string VantorellPayloads::RevenueCpm(double revenue) {
    return fmt::format("{}", revenue * 100 * 1000);
}

// Pieces from the ad unit id to the end, shared by the loaded, impression and banner texts.
std::string VantorellPayloads::AdFieldsFromAdUnit(const VantorellAdInfo& ad) {
    // Starts with the quote that closes the network value and ends with the object's closing
    // brace. The caller must leave that value open and must not add a brace of its own.
    return fmt::format(
        "\", \"ad_unit_identifier\": \" {}\" , \"network_placement\":\"{}\", \"creative_identifier\":\"{}\", "
        "\"placement\": \"{}\", \"revenue_cpm\": \"{}\"}}",
        ad.adUnitIdentifier, ad.networkPlacement, ad.creativeIdentifier, ad.placement,
        RevenueCpm(ad.revenue));
}

// Leaves the network value unclosed for the tail to finish, and has no opening brace; LoadedAd and
// BannerImpression supply it.
std::string VantorellPayloads::AdFieldsFromNetwork(const VantorellAdInfo& ad) {
    return fmt::format("\"network\": \"{}{}", ad.networkName, AdFieldsFromAdUnit(ad));
}

std::string VantorellPayloads::LoadedAd(const VantorellAdInfo& ad) {
    return fmt::format("{{\"waterfall_info_name\": \" {}\", \"waterfall_info_latency\": \"{}\", {}",
                       ad.waterfallName, ad.waterfallLatencyMillis, AdFieldsFromNetwork(ad));
}

// Keeps the order in which the networks were asked. The comma goes before each entry but the
// first, so an empty waterfall gives [].
std::string VantorellPayloads::Waterfall(std::span<const VantorellWaterfallResponse> responses) {
    std::string text("[");
    for (std::size_t i = 0; i < responses.size(); ++i) {
        const auto& r = responses[i];
        if (i > 0) text += ",";
        text += fmt::format(
            "{{\"network_name\":\"{0}\",\"ad_load_state\":\"{1}\", \"latency\":\"{2}\", "
            "\"error_code\":\"{3}\", \"error_message\":\"{4}\"}}",
            r.networkName, r.loadState, r.latencyMillis, r.errorCode, r.errorMessage);
    }
    return text + "]";
}

std::string VantorellPayloads::LoadError(const VantorellAdError& error) {
    return fmt::format(
        "{{\"error_info\": \"{0}\", \"waterfall_info_name\": \" {1}\", \"waterfall_info_latency\": \"{2}\" "
        "}}",
        error.text, error.waterfallName, error.waterfallLatencyMillis);
}

// Writes the network itself instead of using AdFieldsFromNetwork, because the show placement has
// to come before it.
std::string VantorellPayloads::Impression(std::string_view showPlacement, const VantorellAdInfo& ad) {
    return fmt::format("{{\"placement\": \" {}\", \"network\": \"{}{}", showPlacement, ad.networkName,
                       AdFieldsFromAdUnit(ad));
}

std::string VantorellPayloads::BannerImpression(const VantorellAdInfo& ad) {
    // The doubled brace is a literal one that opens the object; the closing one comes from
    // AdFieldsFromAdUnit.
    return fmt::format("{{{}", AdFieldsFromNetwork(ad));
}

std::string VantorellPayloads::Networks(std::span<const VantorellNetworkInfo> networks) {
    std::string text("[");
    for (std::size_t i = 0; i < networks.size(); ++i) {
        const auto& n = networks[i];
        if (i > 0) text += ",";
        text += fmt::format("{{\"network\": \"{}\", \"AdapterVersion\": \"{}\", \"SdkVersion\": \"{}\"}}",
                            n.name, n.adapterVersion, n.sdkVersion);
    }
    return text + "]";
}

// Gives whole seconds without a unit: 2.5 becomes 2 and 3.5 becomes 4.
std::string VantorellPayloads::OfflineTime(double seconds) {
    // nearbyint rounds halves to even in the default rounding mode.
    return fmt::format("{}", static_cast<std::int64_t>(std::nearbyint(seconds)));
}

}  // namespace vantorell

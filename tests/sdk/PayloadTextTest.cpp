// The exact context texts the publisher's backend parses, character for character.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/Vantorell/Events/VantorellPayloads.h"

namespace vantorell {
namespace {

// Builds the event context texts from fixed inputs and compares them with literal expected
// strings. The comparison is on raw text, not on parsed JSON, because the spacing and the order of
// fields are part of the format. The sample ad made here feeds the loaded-ad, impression and
// banner texts, so a change to it must be carried into all three expectations. Its text fields all
// differ, which makes a swapped field visible. The scaling of revenue is tested again on its own
// with edge values.
VantorellAdInfo SampleAd() {
    VantorellAdInfo ad;
    ad.networkName = "NetA";
    ad.adUnitIdentifier = "unit-1";
    ad.networkPlacement = "np-7";
    ad.creativeIdentifier = "cr-9";
    ad.placement = "mediation-place";
    ad.revenue = 0.5;
    ad.waterfallName = "wf-main";
    ad.waterfallLatencyMillis = 120;
    return ad;
}

// Odd spacing is deliberate input to the comparison: the load time is " 7" with a leading space,
// and a space stands before the comma after the ad unit. The impression text holds "placement"
// twice, first the caller's and then the ad's own; parsing it as JSON would commonly keep just
// one, so only a text comparison checks both.
TEST(PayloadText, EveryFormatMatchesTheCatalogue) {
    const VantorellAdInfo ad = SampleAd();
    // The loaded entry has no error, and its two error fields must still be written as empty
    // strings, not left out. The failed entry fills them, so both shapes are covered along with
    // the comma that joins entries.
    const std::vector<VantorellWaterfallResponse> waterfall = {
        {"NetA", "AD_LOADED", 80, "", ""},
        {"NetB", "FAILED_TO_LOAD", 45, "NO_FILL", "No fill"},
    };
    const std::vector<VantorellNetworkInfo> networks = {{"NetA", "1.2.0", "9.1"}, {"NetB", "3.0", "4.4.1"}};
    // Three different values show that the samples keep their order and are joined without spaces.
    const int samples[] = {60, 59, 58};

    // The texts are built while this table is initialised, so all the formatters run before the
    // first comparison. Empty lists must give "[]" rather than empty text. Offline seconds round
    // halves to the even number: 42.5 gives "42" and 43.5 gives "44".
    struct Case {
        const char* what;
        std::string text;
        const char* expected;
    } cases[] = {
        {"P1 start-up", VantorellPayloads::Startup("16-05-2024", 1234), "16-05-2024; Load time: 1234ms"},
        {"P2 game start", VantorellPayloads::GameStart(7, 3), R"({"load_time": " 7","session_nr": "3"})"},
        {"P3 samples", VantorellPayloads::FrameRateSamples(samples), "[60,59,58]"},
        {"P3 no samples", VantorellPayloads::FrameRateSamples({}), "[]"},
        {"P4 currency", VantorellPayloads::Currency(-5, 120, "shop"),
         R"({"amount":-5,"total":120,"place":"shop"})"},
        {"P5 promo", VantorellPayloads::Promo("Other Game"), R"({"promo_target_app_name":"Other Game"})"},
        {"P6 exception", VantorellPayloads::Exception({"Menu", "boom \"x\"", "at A\nat B"}),
         R"({"scene":"Menu","exception":"boom \"x\"","stackTrace":"at A\nat B"})"},
        {"P7 loaded", VantorellPayloads::LoadedAd(ad),
         R"({"waterfall_info_name": " wf-main", "waterfall_info_latency": "120", "network": "NetA", )"
         R"("ad_unit_identifier": " unit-1" , "network_placement":"np-7", "creative_identifier":"cr-9", )"
         R"("placement": "mediation-place", "revenue_cpm": "50000"})"},
        {"P8 waterfall", VantorellPayloads::Waterfall(waterfall),
         R"([{"network_name":"NetA","ad_load_state":"AD_LOADED", "latency":"80", "error_code":"", "error_message":""},)"
         R"({"network_name":"NetB","ad_load_state":"FAILED_TO_LOAD", "latency":"45", "error_code":"NO_FILL", )"
         R"("error_message":"No fill"}])"},
        {"P8 empty waterfall", VantorellPayloads::Waterfall({}), "[]"},
        {"P9 load error", VantorellPayloads::LoadError({"Error 204: No fill", "wf-main", 300}),
         R"({"error_info": "Error 204: No fill", "waterfall_info_name": " wf-main", "waterfall_info_latency": "300" })"},
        {"P10 impression", VantorellPayloads::Impression("int_level_end", ad),
         R"({"placement": " int_level_end", "network": "NetA", "ad_unit_identifier": " unit-1" , )"
         R"("network_placement":"np-7", "creative_identifier":"cr-9", "placement": "mediation-place", )"
         R"("revenue_cpm": "50000"})"},
        {"P11 banner impression", VantorellPayloads::BannerImpression(ad),
         R"({"network": "NetA", "ad_unit_identifier": " unit-1" , "network_placement":"np-7", )"
         R"("creative_identifier":"cr-9", "placement": "mediation-place", "revenue_cpm": "50000"})"},
        {"P12 networks", VantorellPayloads::Networks(networks),
         R"([{"network": "NetA", "AdapterVersion": "1.2.0", "SdkVersion": "9.1"},)"
         R"({"network": "NetB", "AdapterVersion": "3.0", "SdkVersion": "4.4.1"}])"},
        {"P12 no networks", VantorellPayloads::Networks({}), "[]"},
        {"P13 offline", VantorellPayloads::OfflineTime(42.4), "42"},
        {"P13 half to even, down", VantorellPayloads::OfflineTime(42.5), "42"},
        {"P13 half to even, up", VantorellPayloads::OfflineTime(43.5), "44"},
    };
    for (const auto& c : cases) {
        // Names the format in a failure message, since several of the texts look much alike.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.text, c.expected);
    }
}

// The backend reads revenue_cpm as revenue x 100 x 1000 in the double's shortest text.
TEST(PayloadText, RevenueCpmIsScaledByOneHundredThousand) {
    // Whole results carry no decimal point and no exponent: 1.25 gives "125000". Fractions
    // survive, as 0.000123 x 100000 gives "12.3", with no trailing digits from binary rounding.
    // Zero and negative revenue pass through the same scaling and are not clamped.
    struct Case {
        double revenue;
        const char* text;
    } cases[] = {{0.5, "50000"}, {0, "0"}, {0.000123, "12.3"}, {1.25, "125000"}, {-1, "-100000"}};
    for (auto [revenue, text] : cases) {
        SCOPED_TRACE(revenue);
        EXPECT_EQ(VantorellPayloads::RevenueCpm(revenue), text);
    }
}

}  // namespace
}  // namespace vantorell

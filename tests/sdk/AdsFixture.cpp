/*
 * Runs ad tests against a simulated network that notes when loads are requested. StartAds comes
 * first, since it installs the network and starts the SDK; the other helpers then step time or
 * filter the recorded events.
 */
#include "tests/sdk/AdsFixture.h"

#include <fmt/format.h>

#include "engine/time/Time.h"
#include "sdk/Vantorell/Ads/VantorellAds.h"

namespace vantorell::testing {

// Request times share their zero with Since(), so tests can compare the two. Other formats are
// passed on unrecorded.
void RecordingMediation::Load(Format format, const std::string& adUnit) {
    const double now = VantorellAds::Now() - VantorellAds::statics.gameStartTime;
    if (format == Format::Interstitial) interstitialLoads.push_back(now);
    if (format == Format::AppOpen) appOpenLoads.push_back(now);
    SimulatedMediation::Load(format, adUnit);
}

catnook::outside::SimulatedMediationSettings AdsTest::QuickNetwork() {
    catnook::outside::SimulatedMediationSettings settings;
    settings.latency = 0.5;
    settings.interstitialSeconds = 2;
    settings.rewardedSeconds = 3;
    settings.appOpenSeconds = 2;
    settings.networks = {{"NetA", "net-a-1", 0.02}, {"NetB", "net-b-7", 0.005}};
    return settings;
}

// Sections are bare JSON members without outer braces; the joining comma is added only when there
// are some. The network and config must be in place before StartSdk.
void AdsTest::StartAds(const std::string& sections, catnook::outside::SimulatedMediationSettings settings) {
    network = std::make_shared<RecordingMediation>(std::move(settings));
    VantorellAds::SetMediation(network);
    std::string config =
        R"("ad_internals":{"banner_id":"ban-1","interstitial_id":"int-1","rewarded_id":"rew-1"})";
    if (!sections.empty()) config += "," + sections;
    ServeConfig("{" + config + "}");
    StartSdk();
}

double AdsTest::Since() const {
    return VantorellAds::Now() - VantorellAds::statics.gameStartTime;
}

// The small tolerance prevents an extra step when summed frame times land just short of the
// target.
void AdsTest::RunTo(double secondsSinceAdsStart) {
    while (Since() < secondsSinceAdsStart - 1e-6) Step();
}

void AdsTest::UntilInterstitialLoaded() {
    // The cap makes an ad that never loads fail the test instead of hanging it.
    for (int i = 0; i < 3600 && !VantorellAds::InterstitialReady(); ++i) Step();
    ASSERT_TRUE(VantorellAds::InterstitialReady());
}

std::vector<std::string> AdsTest::AdEventNames() const {
    std::vector<std::string> names;
    for (const auto& event : native.Events()) {
        const auto& n = event.name;
        if (n.starts_with("int_") || n.starts_with("rew_") || n.starts_with("appopen_") ||
            n.starts_with("banner_") || n.starts_with("waterfall_info_") || n == "networks_info")
            names.push_back(n);
    }
    return names;
}

}  // namespace vantorell::testing

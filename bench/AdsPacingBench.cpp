// The interstitial pacing decision the game asks for at every find, miss and level end, with a
// 20-entry between_interstitial_array and a placement list to search.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "sdk/Vantorell/Ads/VantorellAds.h"
#include "sdk/Vantorell/RemoteConfig/VantorellRemoteConfig.h"

namespace {

void BM_InterstitialPacingDecision(benchmark::State& state) {
    using vantorell::VantorellAds;
    using vantorell::VantorellRemoteConfig;
    VantorellAds::ResetStatics();
    VantorellRemoteConfig::ResetStatics();
    auto& ads = VantorellAds::statics;
    ads.adsSdkInitialized = true;
    ads._skipStartInterstitialAds = true;
    ads.betweenInterstitialArray = std::vector<int>(20, 40);
    ads.interstitalCounter = 17;
    for (const char* placement : {"int_play_click", "int_collection_button", "int_animal_click",
                                  "int_missclick_click", "int_settings_click", "rew_magic_wand"})
        VantorellRemoteConfig::statics.adsPlacmentSettings.push_back({placement, "on", "interstitial"});
    const std::string placement = "int_level_end";  // unlisted: the whole list is searched
    for (auto _ : state) benchmark::DoNotOptimize(VantorellAds::ShouldShowinterstitial(placement));
    VantorellAds::ResetStatics();
    VantorellRemoteConfig::ResetStatics();
}
BENCHMARK(BM_InterstitialPacingDecision);

}  // namespace

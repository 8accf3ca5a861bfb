// App-open ads: the start ad and its watchdog, the load back-off, the resume delay, and no ad
// over an interstitial.

#include <gtest/gtest.h>

#include "sdk/Vantorell/Ads/VantorellAds.h"
#include "sdk/Vantorell/Ads/VantorellAppOpenAds.h"
#include "sdk/Vantorell/VantorellManager.h"
#include "tests/sdk/AdsFixture.h"

namespace vantorell {
namespace {

using testing::AdsTest;

constexpr const char* kAppOpenOn =
    R"("game_config":{"AppOpenAdUnitId":"ao-1","AppOpenAdsEnabled":true,"AppOpenAdsOnPauseEnabled":true,
       "AppOpenAdsOnPauseDelay":60,"AppOpenAdsAfterInterstitial":true})";

class AppOpenAds : public AdsTest {
protected:
    int Count(const char* name) const { return static_cast<int>(native.Events(name).size()); }
};

TEST_F(AppOpenAds, StartAdShowsWhenItLoadsInTimeAndIsGivenUpWhenLate) {
    struct Case {
        double latency;
        int starts;
        int loads;  // the shown ad is followed by the next; a late one stays for a later moment
    };
    for (const Case c : {Case{1.0, 1, 2}, Case{5.0, 0, 1}}) {
        SCOPED_TRACE(c.latency);
        auto settings = QuickNetwork();
        settings.latency = c.latency;
        StartAds(kAppOpenOn, settings);
        RunTo(4);
        EXPECT_TRUE(VantorellAppOpenAds::AppOpenAdShownOrSkipped);
        RunTo(12);
        EXPECT_EQ(Count("appopen_start"), c.starts);
        EXPECT_EQ(Count("appopen_loaded"), c.loads);
        Relaunch();
    }
}

TEST_F(AppOpenAds, DisabledRegistersNothingAndSkipsAtOnce) {
    StartAds();
    Step(2);
    EXPECT_TRUE(VantorellAppOpenAds::AppOpenAdShownOrSkipped);
    RunTo(10);
    EXPECT_TRUE(network->appOpenLoads.empty());
    EXPECT_EQ(Count("appopen_fetch"), 0);
}

TEST_F(AppOpenAds, FailedLoadsBackOffExponentiallyUpTo64Seconds) {
    auto settings = QuickNetwork();
    settings.appOpenFill = 0;
    StartAds(kAppOpenOn, settings);
    RunTo(400);
    const auto& loads = network->appOpenLoads;
    ASSERT_GE(loads.size(), 9u);
    const double waits[] = {2, 4, 8, 16, 32, 64, 64, 64};
    for (std::size_t i = 0; i < std::size(waits); ++i)
        EXPECT_NEAR(loads[i + 1] - loads[i], waits[i] + settings.latency, 0.05) << "retry " << i + 1;
}

TEST_F(AppOpenAds, ResumeShowsAtMostOncePerDelayAndNeverOverAnInterstitial) {
    auto settings = QuickNetwork();
    settings.autoClose = false;
    StartAds(kAppOpenOn, settings);
    RunTo(2);
    ASSERT_EQ(Count("appopen_start"), 1);  // the start ad
    network->Close();
    RunTo(4);
    auto* manager = VantorellManager::statics.instance;
    manager->OnApplicationPause(true);
    manager->OnApplicationPause(false);
    EXPECT_EQ(Count("appopen_start"), 2);
    network->Close();
    RunTo(10);
    manager->OnApplicationPause(true);
    manager->OnApplicationPause(false);  // within the 60 s delay
    EXPECT_EQ(Count("appopen_start"), 2);

    // An interstitial is up (its revenue came in): a resume past the delay shows nothing, and
    // its close brings the after-interstitial ad.
    RunTo(70);
    ASSERT_TRUE(VantorellAds::ShowInterstitial("int_level_end", nullptr));
    Step();
    manager->OnApplicationPause(true);
    manager->OnApplicationPause(false);
    EXPECT_EQ(Count("appopen_start"), 2);
    network->Close();
    EXPECT_EQ(Count("appopen_start"), 3);
    EXPECT_EQ(
        native.Events("appopen_start").back().envelope.dump().find("after_interstitial") != std::string::npos,
        true);
}

}  // namespace
}  // namespace vantorell

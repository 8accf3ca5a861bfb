// The banner over the simulated network: a show asked for before the banner exists, its
// impressions and their revenue, and hiding it.

#include <gtest/gtest.h>

#include <memory>

#include "engine/time/Time.h"
#include "outside/attribution/SimulatedAttribution.h"
#include "sdk/Vantorell/Adjust/VantorellAdjust.h"
#include "sdk/Vantorell/Ads/VantorellAds.h"
#include "tests/sdk/AdsFixture.h"

namespace vantorell {
namespace {

using catnook::outside::SimulatedAttribution;

class BannerAds : public testing::AdsTest {
protected:
    void SetUp() override {
        attribution =
            std::make_shared<SimulatedAttribution>(catnook::outside::SimulatedAttributionSettings{},
                                                   [] { return engine::Time::unscaledTimeAsDouble(); });
        VantorellAdjust::SetAttributionSdk(attribution);
    }
    std::shared_ptr<SimulatedAttribution> attribution;
};

TEST_F(BannerAds, ShowAskedBeforeSetUpIsHonouredAndEachImpressionIsPaid) {
    VantorellAds::ShowBanner();  // the ads have not started yet
    EXPECT_TRUE(VantorellAds::statics.shouldShowBanner);
    StartAds();
    RunSeconds(3);
    ASSERT_TRUE(network->bannerVisible());
    EXPECT_FALSE(VantorellAds::statics.shouldShowBanner);
    ASSERT_EQ(native.Events("banner_init").size(), 1u);

    // Each impression: banner_shown (batched, no payload) then banner_paid (not batched).
    const auto events = native.Events();
    int pairs = 0;
    for (std::size_t i = 0; i + 1 < events.size(); ++i) {
        if (events[i].name != "banner_shown") continue;
        ++pairs;
        const auto& shown = events[i].envelope;
        const auto& paid = events[i + 1].envelope;
        EXPECT_EQ(events[i + 1].name, "banner_paid");
        EXPECT_EQ(shown["placement"], "banner");
        EXPECT_EQ(shown["context"], "");
        EXPECT_EQ(shown["batch_mode"], true);
        EXPECT_EQ(paid["placement"], "banner");
        EXPECT_EQ(paid["batch_mode"], false);
        EXPECT_TRUE(paid["context"].get<std::string>().starts_with("{\"network\": \"")) << paid["context"];
    }
    ASSERT_GE(pairs, 1);
    // Every paid impression also reaches attribution, in dollars, from the mediation SDK.
    ASSERT_EQ(attribution->revenue().size(), static_cast<std::size_t>(pairs));
    EXPECT_EQ(attribution->revenue()[0].source, "applovin_max_sdk");
    EXPECT_EQ(attribution->revenue()[0].currency, "USD");
    EXPECT_EQ(attribution->revenue()[0].networkName, "NetA");

    VantorellAds::HideBanner();
    VantorellAds::HideBanner();  // already hidden: nothing more
    Step();
    EXPECT_FALSE(network->bannerVisible());
    EXPECT_EQ(native.Events("banner_hide").size(), 1u);
}

TEST_F(BannerAds, HideBeforeSetUpCancelsTheAskedShow) {
    VantorellAds::ShowBanner();
    VantorellAds::HideBanner();
    StartAds();
    RunSeconds(3);
    EXPECT_EQ(native.Events("banner_init").size(), 1u);
    EXPECT_FALSE(network->bannerVisible());
    EXPECT_TRUE(native.Events("banner_shown").empty());
    EXPECT_TRUE(native.Events("banner_hide").empty());
}

}  // namespace
}  // namespace vantorell

// The ad events as the publisher's backend expects them: name, placement, context and batch
// flag of every row of the catalogue.

#include <gtest/gtest.h>

#include <functional>

#include "sdk/Vantorell/Events/VantorellAdEvents.h"
#include "sdk/Vantorell/Events/VantorellPayloads.h"
#include "sdk/Vantorell/VantorellManager.h"
#include "tests/sdk/SdkFixture.h"

namespace vantorell {
namespace {

using testing::SdkTest;

class AdEventCatalogue : public SdkTest {};

// One table drives the whole test: each case runs its sender, then the events recorded by the
// native side are compared with the case's rows by position. A sender that emits two events, such
// as Loaded, needs its rows in the order of sending.
TEST_F(AdEventCatalogue, EveryAdEventHasItsPlacementContextAndBatchFlag) {
    StartSdk();
    // Every envelope is expected to carry this saved level, whichever sender produced it, so it is
    // set once before the table runs.
    VantorellManager::statics.vantorellSavedSettings.level = 6;

    VantorellAdInfo ad;
    ad.networkName = "NetA";
    ad.adUnitIdentifier = "unit";
    ad.networkPlacement = "np";
    ad.placement = "med";
    ad.revenue = 0.5;
    const VantorellWaterfallResponse responses[] = {{"NetA", "AD_LOADED", 5, "", ""}};
    // The expected contexts are built with VantorellPayloads rather than written out, so this test
    // settles which payload goes with which event and does not pin the payload's own text.
    const std::string waterfall = VantorellPayloads::Waterfall(responses);
    const VantorellAdError error{"no fill", "wf", 9};
    const std::string loadError = VantorellPayloads::LoadError(error);
    const VantorellNetworkInfo networks[] = {{"NetA", "1", "2"}};

    // One expected event. An empty placement or context is compared too, so a sender that starts
    // to fill it fails the test.
    struct Row {
        const char* name;
        std::string placement;
        std::string context;
        bool batch;
        bool network;  // carries the ad's network and revenue
    };
    struct Case {
        const char* what;
        std::function<void()> send;
        std::vector<Row> rows;
    };
    using K = VantorellAdKind;
    // The lambdas capture by reference, which works because ad, error, responses and networks are
    // locals that outlive the table and the calls made from it.
    const Case cases[] = {
        {"fetch", [] { VantorellAdEvents::Fetch(K::Rewarded); }, {{"rew_fetch", "", "", true, false}}},
        {"loaded",
         [&] { VantorellAdEvents::Loaded(K::Interstitial, ad, responses); },
         {{"int_loaded", "", VantorellPayloads::LoadedAd(ad), false, true},
          {"waterfall_info_int_loaded", "", waterfall, true, false}}},
        {"not loaded",
         [&] { VantorellAdEvents::NotLoaded(K::AppOpen, error, responses); },
         {{"appopen_not_loaded", "", loadError, false, false},
          {"waterfall_info_appopen_not_loaded", "", waterfall, true, false}}},
        {"start",
         [] { VantorellAdEvents::Start(K::Interstitial, "int_play_click"); },
         {{"int_start", "int_play_click", "int_play_click", false, false}}},
        {"no fill",
         [] { VantorellAdEvents::InterstitialNoFill("int_level_end"); },
         {{"int_nofill", "int_level_end", "int_level_end", true, false}}},
        {"shown",
         [&] { VantorellAdEvents::Shown(K::Rewarded, "rew_revive", ad); },
         {{"rew_shown", "rew_revive", "rew_revive", false, true}}},
        {"closed",
         [&] { VantorellAdEvents::Closed(K::Interstitial, "int_level_end", ad); },
         {{"int_closed", "", VantorellPayloads::Impression("int_level_end", ad), false, true}}},
        {"paid",
         [&] { VantorellAdEvents::Paid(K::AppOpen, "app_start", ad); },
         {{"appopen_paid", "app_start", VantorellPayloads::Impression("app_start", ad), false, true}}},
        {"clicked",
         [&] { VantorellAdEvents::Clicked(K::Rewarded, "rew_hint_use", ad); },
         {{"rew_clicked", "", VantorellPayloads::Impression("rew_hint_use", ad), false, true}}},
        {"banner init and hide",
         [] {
             // Both calls share one case, so the rows also fix that the init event comes before
             // the hide event.
             VantorellAdEvents::BannerInit();
             VantorellAdEvents::BannerHide();
         },
         {{"banner_init", "", "", true, false}, {"banner_hide", "", "", true, false}}},
        {"banner revenue",
         [&] { VantorellAdEvents::BannerRevenue(ad); },
         {{"banner_shown", "banner", "", true, true},
          {"banner_paid", "banner", VantorellPayloads::BannerImpression(ad), false, true}}},
        {"banner not loaded",
         [&] { VantorellAdEvents::BannerNotLoaded(error, responses); },
         {{"banner_not_loaded", "", loadError, true, false},
          {"waterfall_info_banner_not_loaded", "", waterfall, true, false}}},
        {"banner clicked",
         [&] { VantorellAdEvents::BannerClicked(ad); },
         {{"banner_clicked", "", VantorellPayloads::BannerImpression(ad), true, true}}},
        {"networks",
         [&] { VantorellAdEvents::NetworksInfo(networks); },
         {{"networks_info", "", VantorellPayloads::Networks(networks), true, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops what start-up and the previous case recorded; otherwise the event count and the
        // positions below would include foreign events.
        native.calls.clear();
        c.send();
        const auto events = native.Events();
        // This has to be fatal: the loop runs over the events and indexes the rows with the same
        // i, so a surplus event would read past the end of the rows. A mismatch ends the test, and
        // later cases do not run.
        ASSERT_EQ(events.size(), c.rows.size());
        for (std::size_t i = 0; i < events.size(); ++i) {
            const auto& e = events[i].envelope;
            const auto& row = c.rows[i];
            EXPECT_EQ(events[i].name, row.name);
            EXPECT_EQ(e["placement"], row.placement);
            EXPECT_EQ(e["context"], row.context);
            EXPECT_EQ(e["batch_mode"], row.batch);
            EXPECT_EQ(e["level"], 6);
            // Events without an ad still carry the network fields, as empty strings and a revenue
            // of zero, rather than leaving them out.
            EXPECT_EQ(e["ad_network"], row.network ? "NetA" : "");
            EXPECT_EQ(e["network_placement_id"], row.network ? "np" : "");
            // Exact comparison is fine for a double here because 0.5 and 0.0 have exact binary
            // forms.
            EXPECT_EQ(e["revenue"].get<double>(), row.network ? 0.5 : 0.0);
        }
    }
}

}  // namespace
}  // namespace vantorell

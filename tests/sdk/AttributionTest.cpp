// Install attribution over the simulated attribution SDK: the start, the lookup schedule, what is
// stored and reported, and the ad timings the install campaign selects.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "outside/attribution/SimulatedAttribution.h"
#include "sdk/Vantorell/Adjust/VantorellAdjust.h"
#include "sdk/Vantorell/RemoteConfig/VantorellRemoteConfig.h"
#include "sdk/Vantorell/Vantorell.h"
#include "sdk/Vantorell/VantorellManager.h"
#include "tests/sdk/SdkFixture.h"

namespace vantorell {
namespace {

using catnook::outside::SimulatedAttribution;
using catnook::outside::SimulatedAttributionSettings;

// The stand-in, counting when it is asked for the attribution.
class ClockedAttribution : public SimulatedAttribution {
public:
    explicit ClockedAttribution(SimulatedAttributionSettings settings)
        : SimulatedAttribution(std::move(settings), [] { return engine::Time::unscaledTimeAsDouble(); }) {}

    // Each ask is noted as seconds since Start, which lets the tests compare the lookup schedule
    // with plain numbers.
    std::optional<VantorellAttributionRecord> Attribution() override {
        asks.push_back(engine::Time::unscaledTimeAsDouble() - startedAt);
        return SimulatedAttribution::Attribution();
    }
    void Start(const VantorellAttributionConfig& config) override {
        startedAt = engine::Time::unscaledTimeAsDouble();
        SimulatedAttribution::Start(config);
    }

    double startedAt = 0;
    std::vector<double> asks;
};

// A list of members without outer braces, as Start expects for its sections. The base timings are
// 30 and 35, and the campaign keyword "summer" replaces them with 12 and 50.
constexpr const char* kSummerTimings =
    R"("ad_config":{"after_start":30,"between_interstitial":35,"additional_time_settings":[)"
    R"({"Campaigns":{"summer":{"after_start":12,"between_interstitial":50}}}]})";

class Attribution : public testing::SdkTest {
protected:
    // The attribution SDK and the configuration are both in place before StartSdk. The level-end
    // pair in the base configuration, level 3 with its token, is what the test of level completion
    // relies on.
    void Start(SimulatedAttributionSettings settings, const std::string& sections = "") {
        attribution = std::make_shared<ClockedAttribution>(std::move(settings));
        VantorellAdjust::SetAttributionSdk(attribution);
        std::string config = R"({"game_settings":{"adjust_id":"adj-token-7","adjust_level_end":3,)"
                             R"("adjust_level_end_token":"lvl3-token"})";
        // The object is left open above so that extra sections can be added; its closing brace
        // comes with ServeConfig.
        if (!sections.empty()) config += "," + sections;
        ServeConfig(config + "}");
        StartSdk();
        Step();  // attribution starts on the frame after start-up
    }

    // Builds a full record in which only network and campaign vary. The delay is how many seconds
    // pass before the attribution is known, while the device id has its own fixed delay of 2 s.
    static SimulatedAttributionSettings Campaign(std::string network, std::string campaign,
                                                 double delay = 0) {
        SimulatedAttributionSettings settings;
        settings.record.adid = "adid-42";
        settings.record.network = std::move(network);
        settings.record.campaign = std::move(campaign);
        settings.record.adgroup = "group-9";
        settings.record.creative = "banner-cat";
        settings.record.trackerToken = "trk1";
        settings.record.trackerName = "Meta::summer";
        settings.attributionDelay = delay;
        settings.adidDelay = 2;
        return settings;
    }

    std::shared_ptr<ClockedAttribution> attribution;
};

TEST_F(Attribution, StartsWithTheConfiguredTokenAndSendsTheStart) {
    Start(Campaign("Organic", ""));
    ASSERT_TRUE(attribution->started());
    EXPECT_EQ(attribution->started()->appToken, "adj-token-7");
    EXPECT_TRUE(attribution->started()->production);
    EXPECT_TRUE(attribution->started()->costDataRequested);
    EXPECT_TRUE(attribution->started()->sendInBackground);
    EXPECT_EQ(attribution->started()->externalDeviceId, "device-0001");
    EXPECT_EQ(attribution->sessionParameters(), (std::vector<std::pair<std::string, std::string>>{
                                                    {"app_version", VantorellManager::statics.appVersion}}));
    const auto starts = native.Events("attribution_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].envelope["context"], "adj-token-7");

    // The device id arrives after 2 s and is polled every half second.
    RunSeconds(1.5);
    // At 1.5 s the id is not there yet. By 2.6 s at least one half-second poll has fallen after
    // its arrival, so it must be stored.
    EXPECT_EQ(VantorellManager::statics.externalDeviceId, "");
    RunSeconds(1.1);
    EXPECT_EQ(VantorellManager::statics.externalDeviceId, "adid-42");
}

TEST_F(Attribution, WithoutAnAttributionTokenNothingStarts) {
    // Set up by hand because Start always serves a token, and this case needs an empty one.
    attribution = std::make_shared<ClockedAttribution>(Campaign("Organic", ""));
    VantorellAdjust::SetAttributionSdk(attribution);
    ServeConfig(R"({"game_settings":{"adjust_id":""}})");
    StartSdk();
    // Six seconds go past the first lookup, due at 5 s, so a late start would show up as well.
    RunSeconds(6);
    EXPECT_FALSE(attribution->started());
    EXPECT_TRUE(native.Events("attribution_start").empty());
}

TEST_F(Attribution, LooksUpOnTheWideningScheduleAndCountsTheFailedTries) {
    // Known after 100 s: the asks fall at 5, 10, 20, 35, 55, 80 and 110 s.
    Start(Campaign("Meta", "summer_2026", 100));
    RunSeconds(120);
    // After the first ask at 5 s the waits are 5, 10, 15, 20, 25 and 30 s. The ask at 80 s is
    // still too early for a record known after 100 s, and the one at 110 s finds it.
    const std::vector<double> expected{5, 10, 20, 35, 55, 80, 110};
    ASSERT_EQ(attribution->asks.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(attribution->asks[i], expected[i], 0.1) << i;
    const auto sent = native.Events("conversion_data");
    ASSERT_EQ(sent.size(), 1u);
    // Six of the seven asks came back empty, and only those are counted; a record found at the
    // first ask reports 0.
    EXPECT_EQ(nlohmann::json::parse(sent[0].envelope["context"].get<std::string>())["tryCount"], 6);
    // The next wait would be 35 s, putting another ask at 145 s. Running on to 180 s would reveal
    // it.
    RunSeconds(60);
    EXPECT_EQ(attribution->asks.size(), expected.size()) << "the lookup ends with the record";
}

TEST_F(Attribution, StoresReportsAndAppliesTheInstallCampaign) {
    Start(Campaign("Meta", "Summer_2026_cats"), kSummerTimings);
    // The base timing is in force until the attribution is known, which shows that the later 12
    // comes from the campaign.
    EXPECT_EQ(VantorellRemoteConfig::statics.adsConfig.after_start, 30);
    // Just past the first lookup at 5 s, which finds the record at once because this campaign has
    // no delay.
    RunSeconds(5.5);

    const auto sent = native.Events("conversion_data");
    ASSERT_EQ(sent.size(), 1u);
    // The context is compared as text, so the order of the keys, the empty fields and the form 0.0
    // are all part of what is expected.
    EXPECT_EQ(sent[0].envelope["context"],
              R"({"adid":"adid-42","network":"Meta","adgroup":"group-9","campaign":"Summer_2026_cats",)"
              R"("creative":"banner-cat","clickLabel":"","trackerName":"Meta::summer","trackerToken":"trk1",)"
              R"("costType":"","costAmount":0.0,"costCurrency":"","fbInstallReferrer":"","tryCount":0})");
    // The campaign keyword picks the override: the timings in force change.
    EXPECT_EQ(VantorellRemoteConfig::statics.adsConfig.after_start, 12);
    // The campaign is "Summer_2026_cats" and the configured keyword "summer", so the keyword
    // matches inside the name and without regard to case.
    EXPECT_EQ(VantorellRemoteConfig::statics.adsConfig.between_interstitial, 50);

    Step();
    const auto& m = VantorellManager::statics;
    EXPECT_EQ(m.source, "Meta");
    EXPECT_EQ(m.campaign, "Summer_2026_cats");
    EXPECT_EQ(m.creative, "banner-cat");
    EXPECT_EQ(m.tracker, "trk1");
    EXPECT_EQ(m.externalDeviceId, "adid-42");
    // The ad group is stored as the source app id, in memory, in the settings file and in the
    // envelopes checked below.
    EXPECT_EQ(m.sourceAppId, "group-9");
    const auto saved = nlohmann::json::parse(ReadFile(SettingsFile()));
    EXPECT_EQ(saved["source"], "Meta");
    EXPECT_EQ(saved["sourceAppId"], "group-9");

    // Later events carry the stored attribution in their envelope.
    Vantorell::LevelStart(2, "");
    const auto level = native.Events("level_start").back().envelope;
    EXPECT_EQ(level["source"], "Meta");
    EXPECT_EQ(level["campaign"], "Summer_2026_cats");
    EXPECT_EQ(level["tracker"], "trk1");
    EXPECT_EQ(level["source_app_id"], "group-9");
}

// The second run still asks once, but the network it finds equals the one already stored, so no
// second conversion_data goes out.
TEST_F(Attribution, TheSameNetworkOnALaterRunReportsNothing) {
    Start(Campaign("Meta", "summer"));
    RunSeconds(6);
    ASSERT_EQ(native.Events("conversion_data").size(), 1u);

    Relaunch();
    Start(Campaign("Meta", "summer"));
    RunSeconds(6);
    // Start made a new ClockedAttribution, so this counts the asks of the second run alone.
    EXPECT_EQ(attribution->asks.size(), 1u);
    EXPECT_TRUE(native.Events("conversion_data").empty());
    Vantorell::LevelStart(1, "");
    EXPECT_EQ(native.Events("level_start").back().envelope["source"], "Meta")
        << "kept from the settings file";
}

TEST_F(Attribution, TheInstallReferrerNamesTheSource) {
    struct Case {
        const char* platform;
        const char* source;
    } cases[] = {{"unknown", "fb_unknown"}, {"instagram", "instagram"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        // Each case has to begin without a stored source. Relaunch starts a new run, and removing
        // the file drops what the previous case saved; remove does not fail when there is no file
        // yet.
        Relaunch();
        std::filesystem::remove(SettingsFile());
        // The record's own network and campaign differ from the values in the referrer, so the
        // checks below tell which of the two was used.
        auto settings = Campaign("Unattributed", "raw-campaign");
        // The referrer is itself a JSON text inside a string field. The doubled braces are how fmt
        // writes a single one.
        settings.record.fbInstallReferrer =
            fmt::format(R"({{"fb_install_referrer_publisher_platform":"{}",)"
                        R"("fb_install_referrer_campaign_group_name":"Cats Q3",)"
                        R"("fb_install_referrer_adgroup_name":"Kittens"}})",
                        c.platform);
        Start(settings);
        RunSeconds(6);
        const auto& m = VantorellManager::statics;
        // The platform "unknown" is stored with an fb_ prefix, while "instagram" is taken as it
        // is.
        EXPECT_EQ(m.source, c.source);
        EXPECT_EQ(m.campaign, "Cats Q3");
        EXPECT_EQ(m.creative, "Kittens");
        // The referrer replaces source, campaign and creative, but the tracker still comes from
        // the record.
        EXPECT_EQ(m.tracker, "trk1");
        ASSERT_EQ(native.Events("conversion_data").size(), 1u);
    }
}

TEST_F(Attribution, AnUnreadableInstallReferrerStoresAndReportsNothing) {
    auto settings = Campaign("Meta", "summer");
    // Not valid JSON, although the record around it is complete: one bad referrer is enough to
    // keep the whole record from being stored.
    settings.record.fbInstallReferrer = "{not json";
    Start(settings);
    // Long enough to cover the later lookup times of 10, 20 and 35 s, none of which may lead to
    // another ask.
    RunSeconds(40);
    EXPECT_EQ(attribution->asks.size(), 1u) << "the lookup of this run ends";
    EXPECT_EQ(VantorellManager::statics.source, "");
    EXPECT_TRUE(native.Events("conversion_data").empty());
}

TEST_F(Attribution, TheLevelEndTokenAndAdRevenueReachTheAttributionSdk) {
    Start(Campaign("Organic", ""));
    Vantorell::LevelComplete(2, "");
    Vantorell::LevelComplete(3, "");
    // Only level 3 matches adjust_level_end in the configuration, so completing level 2 sends
    // nothing to the attribution SDK.
    ASSERT_EQ(attribution->events().size(), 1u);
    EXPECT_EQ(attribution->events()[0].token, "lvl3-token");
    // The level travels as a string, since partner parameters are pairs of strings.
    EXPECT_EQ(attribution->events()[0].partnerParameters,
              (std::vector<std::pair<std::string, std::string>>{{"level", "3"}}));
    VantorellAdjust::TrackAdRevenue("applovin_max_sdk", 0.02, "USD", "NetA", "net-a-1");
    ASSERT_EQ(attribution->revenue().size(), 1u);
    EXPECT_EQ(attribution->revenue()[0].networkName, "NetA");
}

}  // namespace
}  // namespace vantorell

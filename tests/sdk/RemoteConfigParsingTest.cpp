// Reading the remote configuration: lenient keys and values, sections that are missing, the
// consent flag, the banner switch and the ad-timing overrides.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/time/Application.h"
#include "sdk/Vantorell/RemoteConfig/VantorellRemoteConfig.h"
#include "sdk/Vantorell/VantorellManager.h"
#include "sdk/VantorellApp/VantorellConfig.h"
#include "tests/sdk/SdkFixture.h"

namespace vantorell {
namespace {

using engine::LogLevel;
using testing::SdkTest;

// Puts small configuration texts through the local cache path and checks what reaches the static
// settings. Load writes the text to the running version's cache file and has VantorellRemoteConfig
// read it back, so no network takes part. The results live in statics that outlast one load: table
// tests that expect defaults reset them for each case, while the test of missing sections depends
// on what the load before it left. The banner and consent tests skip the parsing and set the
// statics directly before asking the helpers.
class RemoteConfigParsing : public SdkTest {
protected:
    // Applies the text as this version's cached configuration.
    void Load(const std::string& text) {
        // The file name depends on the version, so the write and the load have to use the same
        // one, or the loader would look for a different file.
        WriteFile(CacheFile(engine::Application::version()), text);
        VantorellRemoteConfig::LoadLocalGameConfig(VantorellConfig::gameId(), engine::Application::version());
    }
    const VantorellRemoteConfigStatics& rc() const { return VantorellRemoteConfig::statics; }
};

TEST_F(RemoteConfigParsing, LenientKeysAndValues) {
    // The check runs after the load. The error flag says whether the load logs at least one error,
    // not how many.
    struct Case {
        const char* what;
        const char* text;
        std::function<void(const VantorellRemoteConfigStatics&)> check;
        bool error;
    } cases[] = {
        {"keys in any letter case",
         R"({"AD_CONFIG":{"After_Start":12},"Internals":{"BANNER_ENABLED":false}})",
         [](const auto& s) {
             EXPECT_EQ(s.adsConfig.after_start, 12);
             EXPECT_FALSE(s.gameInternalSettings.banner_enabled);
         },
         false},
        {"an exact key wins over a case-insensitive one",
         R"({"ad_config":{"AFTER_START":1,"after_start":2}})",
         [](const auto& s) { EXPECT_EQ(s.adsConfig.after_start, 2); }, false},
        {"a bad value keeps its default, the rest still reads",
         R"({"ad_config":{"after_start":"soon","between_interstitial":50},"game_settings":{"adjust_id":"tok"}})",
         [](const auto& s) {
             // "soon" is no number, so after_start stays at its default 30, while its neighbour
             // moves from 35 to 50 and the next section is still read.
             EXPECT_EQ(s.adsConfig.after_start, 30);
             EXPECT_EQ(s.adsConfig.between_interstitial, 50);
             EXPECT_EQ(s.gameSettings.adjust_id, "tok");
         },
         true},
        {"a fractional number is no int", R"({"ad_config":{"after_start":12.5,"after_rewarded":60.0}})",
         [](const auto& s) {
             // 12.5 cannot become an int without loss and is refused, leaving 30. 60.0 has no
             // fraction, so it is taken as 60 in place of the default 45.
             EXPECT_EQ(s.adsConfig.after_start, 30);
             EXPECT_EQ(s.adsConfig.after_rewarded, 60);
         },
         true},
        {"one bad element leaves the whole list",
         R"({"ad_config":{"between_interstitial_array":[10,"x",30]}})",
         [](const auto& s) { EXPECT_FALSE(s.adsConfig.between_interstitial_array.has_value()); }, true},
        {"a list reads in order", R"({"ad_config":{"between_interstitial_array":[10,20,30]}})",
         [](const auto& s) {
             // An optional equals a vector only when it holds one, so this fails for an absent
             // list as well as for a changed order.
             EXPECT_EQ(s.adsConfig.between_interstitial_array, (std::vector<int>{10, 20, 30}));
         },
         false},
        {"plain scalars convert",
         R"({"ad_internals":{"banner_enabled":false},"internals":{"gdpr_enabled":"TRUE"}})",
         [](const auto& s) {
             // This field is optional text, so the JSON boolean false is stored as the string
             // "false". The other way round, the text "TRUE" is accepted for a bool field.
             EXPECT_EQ(s.adsInternalSettings.banner_enabled, "false");
             EXPECT_TRUE(s.gameInternalSettings.gdpr_enabled);
         },
         false},
        {"a section of the wrong kind keeps the one in force",
         R"({"internals":[1,2],"ad_config":{"test_ads":true}})",
         [](const auto& s) {
             // The array given for internals is refused as a whole, so banner_enabled keeps its
             // default true, and the ad_config section after it still applies.
             EXPECT_TRUE(s.gameInternalSettings.banner_enabled);
             EXPECT_TRUE(s.adsConfig.test_ads);
         },
         true},
        {"placements in order",
         R"({"ads_placements":[{"Placement":"int_play_click","status":"off"},{"placement":"x"}]})",
         [](const auto& s) {
             ASSERT_EQ(s.adsPlacmentSettings.size(), 2u);
             EXPECT_EQ(s.adsPlacmentSettings[0].placement, "int_play_click");
             EXPECT_EQ(s.adsPlacmentSettings[0].status, "off");
             EXPECT_EQ(s.adsPlacmentSettings[1].status, "");
         },
         false},
        {"game_config goes to the manager",
         R"({"game_config":{"appopenadsenabled":true,"AppOpenAdsOnPauseDelay":45}})",
         [](const auto&) {
             // These values land in the manager's statics and not in the ones passed to the check,
             // which is why the argument is unused and the loop resets both classes.
             EXPECT_TRUE(VantorellManager::statics.remoteConfig.AppOpenAdsEnabled);
             EXPECT_EQ(VantorellManager::statics.remoteConfig.AppOpenAdsOnPauseDelay, 45);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without the resets a value from an earlier case would survive, because a missing or
        // refused section keeps what is in force: the 12 of the first case would show up where 30
        // is expected.
        VantorellRemoteConfig::ResetStatics();
        VantorellManager::ResetStatics();
        log.Clear();
        Load(c.text);
        c.check(rc());
        // Compared both ways, so an unexpected error fails a case just as a missing one does.
        EXPECT_EQ(log.Count(LogLevel::Error) > 0, c.error);
    }
}

// A configuration without a section keeps the section in force rather than dropping to defaults.
TEST_F(RemoteConfigParsing, MissingSectionKeepsThePreviousOne) {
    Load(
        R"({"ad_config":{"after_start":99},"internals":{"banner_enabled":false},"game_settings":{"adjust_id":"a"}})");
    // Loaded with no reset in between. The first text set 99 and false, which differ from the
    // defaults 30 and true, so falling back to defaults would be noticed.
    Load(R"({"game_settings":{"adjust_id":"b"}})");
    EXPECT_EQ(rc().adsConfig.after_start, 99);
    EXPECT_FALSE(rc().gameInternalSettings.banner_enabled);
    EXPECT_EQ(rc().gameSettings.adjust_id, "b");
    EXPECT_FALSE(rc().remoteJsonConfig.ad_config.has_value());  // the record is what was applied
}

// The flags beside the version are applied, which shows that the text was read and that only its
// version was left out.
TEST_F(RemoteConfigParsing, VersionIsNotTakenFromTheLocalCopy) {
    Load(R"({"version":"7.7","debug":true,"mediation_debugger":true})");
    EXPECT_EQ(rc().version, "");
    EXPECT_TRUE(rc().debug);
    EXPECT_TRUE(rc().mediation_debugger);
}

// Text is read in any letter case and with spaces around it. Null and an absent key both give
// false without an error, while "maybe" and the empty text leave the earlier value and log one.
TEST_F(RemoteConfigParsing, GdprTextOfTheLocalCopy) {
    struct Case {
        const char* gdpr;  // JSON value, or null for absent
        bool before;
        bool after;
        bool error;
    } cases[] = {
        {R"("true")", false, true, false}, {R"(" FALSE ")", true, false, false},
        {"null", true, false, false},      {nullptr, true, false, false},
        {R"("maybe")", true, true, true},  {R"("")", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gdpr ? c.gdpr : "absent");
        log.Clear();
        VantorellRemoteConfig::statics.gdpr = c.before;
        // The doubled braces are fmt's escape for single ones. The table holds raw JSON, quotes
        // included, so the first row becomes {"gdpr":"true"}, and the absent row loads an empty
        // object.
        Load(c.gdpr ? fmt::format(R"({{"gdpr":{}}})", c.gdpr) : std::string("{}"));
        EXPECT_EQ(rc().gdpr, c.after);
        EXPECT_EQ(log.Has(LogLevel::Error, "LoadLocalGameConfig Resources exception: "), c.error);
    }
}

TEST_F(RemoteConfigParsing, DamagedCacheFallsBackToTheEmbeddedCopy) {
    // Nested 300,000 deep with a member after, as a 600 kB answer: refused before any tree is built.
    const std::string deep =
        R"({"gdpr":)" + std::string(300000, '[') + std::string(300000, ']') + R"(,"a":1})";
    // Each text fails in its own way: no JSON at all, valid JSON whose top level is a list or a
    // string, a number beyond the range of a double, and extreme nesting.
    for (const std::string& garbage : {std::string("not json at all"), std::string("[1,2,3]"),
                                       std::string("\"text\""), std::string(R"({"gdpr":1e400})"), deep}) {
        // Shortened because the nested text would otherwise put about 600 kB into the failure
        // message.
        SCOPED_TRACE(garbage.substr(0, 40));
        VantorellRemoteConfig::ResetStatics();
        log.Clear();
        Load(garbage);
        EXPECT_TRUE(log.Has(LogLevel::Error, "LoadLocalGameConfig Resources exception: "));
        // The statics were just reset, so this id can only come from the embedded copy loaded in
        // this round.
        EXPECT_EQ(rc().adsInternalSettings.banner_id, "desktop-banner");
    }
}

// With the version switch on, readable text decides: "True" gives true although banner_enabled is
// false. Absent, blank or unreadable text falls back to banner_enabled. With the switch off, the
// text is ignored.
TEST_F(RemoteConfigParsing, BannerSwitch) {
    struct Case {
        bool useVersionSettings;
        const char* versioned;  // null: absent
        bool bannerEnabled;
        bool expected;
    } cases[] = {
        {true, "FALSE", true, false}, {true, "True", false, true},   {true, "maybe", false, false},
        {true, "maybe", true, true},  {true, nullptr, true, true},   {true, " ", false, false},
        {false, "false", true, true}, {false, "true", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", c.useVersionSettings, c.versioned ? c.versioned : "absent",
                                 c.bannerEnabled));
        // All three inputs are overwritten for each case, so no reset is needed here.
        auto& s = VantorellRemoteConfig::statics;
        s.gameInternalSettings.use_banner_version_settings = c.useVersionSettings;
        s.gameInternalSettings.banner_enabled = c.bannerEnabled;
        s.adsInternalSettings.banner_enabled =
            c.versioned ? std::optional<std::string>(c.versioned) : std::optional<std::string>();
        EXPECT_EQ(VantorellRemoteConfig::GetBannerSettings(), c.expected);
    }
}

// IsNotUserConsentSet is true only in the row where both flags are, while the other two helpers
// each follow a single flag.
TEST_F(RemoteConfigParsing, ConsentHelpers) {
    struct Case {
        bool enabled, region, notSet;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (auto [enabled, region, notSet] : cases) {
        VantorellRemoteConfig::statics.gameInternalSettings.gdpr_enabled = enabled;
        VantorellRemoteConfig::statics.gdpr = region;
        EXPECT_EQ(VantorellRemoteConfig::IsNotUserConsentSet(), notSet);
        EXPECT_EQ(VantorellRemoteConfig::IsGdprEnabled(), enabled);
        EXPECT_EQ(VantorellRemoteConfig::IsGdprForEurope(), region);
    }
}

TEST_F(RemoteConfigParsing, OverrideSearchTriesCountryThenCampaignEntryByEntry) {
    const char* countryFirst = R"({"ad_config":{"additional_time_settings":[
        {"Countries":{"tier1":{"Countries":["US","DE"],"Settings":{"after_start":11}}}},
        {"Campaigns":{"summer":{"after_start":22}}}]}})";
    // For "summer" and DE the first entry lists only FR, but its campaign matches, so 22 is used
    // and the 33 of the second entry is never reached. For "winter" the first entry has no match
    // and DE finds 33.
    const char* campaignFirst = R"({"ad_config":{"additional_time_settings":[
        {"Countries":{"tier1":{"Countries":["FR"],"Settings":{"after_start":11}}},
         "Campaigns":{"summer":{"after_start":22}}},
        {"Countries":{"tier2":{"Countries":["DE"],"Settings":{"after_start":33}}}}]}})";
    // The empty key is contained in any campaign name. "mega sale" still gets 70 because "sale"
    // stands first in the text; sorted keys would try the empty one first and give 80.
    const char* keyOrder = R"({"ad_config":{"additional_time_settings":[
        {"Campaigns":{"sale":{"between_interstitial":70},"":{"between_interstitial":80}}}]}})";
    const char* onlyOne = R"({"ad_config":{"additional_time_settings":[
        {"Campaigns":{"x":{"between_interstitial":90}}}]}})";
    struct Case {
        const char* what;
        const char* config;
        const char* campaign;
        const char* country;
        // 30, 35 and 45 are the defaults, so a different number in a row marks a value the
        // override changed.
        int afterStart, between, afterRewarded;
    } cases[] = {
        {"an earlier entry's country wins", countryFirst, "Summer_Sale", "DE", 11, 35, 45},
        {"country is exact", countryFirst, "winter", "de", 30, 35, 45},
        {"campaign any case, anywhere", countryFirst, "big-SUMMER-push", "JP", 22, 35, 45},
        {"an earlier entry's campaign wins", campaignFirst, "summer", "DE", 22, 35, 45},
        {"later entry's country", campaignFirst, "winter", "DE", 33, 35, 45},
        {"keys in text order", keyOrder, "mega sale", "US", 30, 70, 45},
        {"the empty key matches every campaign", keyOrder, "", "US", 30, 80, 45},
        {"only the given value changes", onlyOne, "xmas", "US", 30, 90, 45},
        {"nothing matches", onlyOne, "winter", "US", 30, 35, 45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The update writes into the live settings, so an override from an earlier case would
        // remain without this reset.
        VantorellRemoteConfig::ResetStatics();
        Load(c.config);
        auto& ads = VantorellRemoteConfig::statics.adsConfig;
        VantorellRemoteConfig::UpdateAdTimingSettings(ads, c.campaign, c.country);
        EXPECT_EQ(ads.after_start, c.afterStart);
        EXPECT_EQ(ads.between_interstitial, c.between);
        EXPECT_EQ(ads.after_rewarded, c.afterRewarded);
    }
}

// A fresh settings object has no override list. The test also pins the defaults that the other
// tables expect.
TEST_F(RemoteConfigParsing, NoOverrideListChangesNothing) {
    VantorellAdsConfig ads;
    VantorellRemoteConfig::UpdateAdTimingSettings(ads, "any", "US");
    EXPECT_EQ(ads.after_start, 30);
    EXPECT_EQ(ads.between_interstitial, 35);
    EXPECT_EQ(ads.after_rewarded, 45);
    EXPECT_EQ(ads.after_first_start, 0);
}

}  // namespace
}  // namespace vantorell

// The remote configuration fetched for real: libcurl against the publisher server stand-in on a
// loopback port, through start-up, the way the desktop game runs it.

#include <gtest/gtest.h>

#include "tests/support/ClosedPort.h"

#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/http/CurlHttpBackend.h"
#include "engine/http/HttpClient.h"
#include "engine/time/AppVersion.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "outside/attribution/SimulatedAttribution.h"
#include "sdk/Vantorell/Adjust/VantorellAdjust.h"
#include "sdk/Vantorell/RemoteConfig/VantorellRemoteConfig.h"
#include "sdk/Vantorell/VantorellManager.h"
#include "sdk/VantorellApp/VantorellConfig.h"
#include "tests/sdk/SdkFixture.h"
#include "tests/support/TempFolder.h"
#include "tools/publisher-server/PublisherServer.h"

namespace vantorell {
namespace {

using catnook::tools::PublisherServer;
using engine::LogLevel;
using Behaviour = PublisherServer::Behaviour;
using Route = PublisherServer::Route;

using catnook::testing::ClosedPort;

// The version answer's flags, so a test can tell whether they were taken.
constexpr const char* kVersionAnswer =
    R"({"debug":true,"mediation_debugger":true,"gdpr":true,"country":"DE"})";

// The gdpr text here says false while the version answer says true, so a test can tell which of
// the two won. The banner id and 41 differ from both the embedded copy and the defaults. The
// cached file is compared with this exact text.
constexpr const char* kServedConfig =
    R"({"version":"3.1.0","game_settings":{"adjust_id":""},"ad_internals":{"banner_id":"served-banner"},)"
    R"("ad_config":{"after_start":41},"internals":{"banner_enabled":true},"gdpr":"false"})";

// Fixture that runs the real start-up over libcurl against a local PublisherServer. WriteConfigs
// sets the two answers, RelaunchOn begins a new run with a chosen host and version, and
// StartOnServer steps frames until start-up is done. The files on disk carry over from one launch
// to the next, which the cache and campaign tests depend on.
class RemoteConfigServer : public testing::SdkTest {
protected:
    RemoteConfigServer() {
        std::string error;
        // The ASSERT macros cannot be used in a constructor, so a failed start is recorded as a
        // non-fatal failure and the test body still runs.
        if (!server.Start(error)) ADD_FAILURE() << error;
        WriteConfigs(kVersionAnswer, kServedConfig);
        UseCurl(server.baseUrl());
    }
    // This body runs before the members are destroyed, so the shared HTTP state is reset while the
    // server and the backend still exist.
    ~RemoteConfigServer() override { engine::Http::Reset(); }

    // Also after Relaunch, which puts the fixture's fake backend and host back.
    void UseCurl(const std::string& host) {
        // Works on a copy so that only the host changes and the other publisher settings, the
        // token among them, stay as they were.
        auto publisher = VantorellConfig::publisher();
        publisher.serverHost = host;
        VantorellConfig::SetPublisherSettings(publisher);
        engine::Http::SetBackend(curl);
    }
    void RelaunchOn(const std::string& host, const std::string& version) {
        Relaunch();
        engine::Application::SetVersion(version);
        UseCurl(host);
    }

    // The server picks up new contents without a restart, so a table test can change the answers
    // between launches.
    void WriteConfigs(const std::string& versionAnswer, const std::string& config) {
        WriteFile(configs.Path() / "version.json", versionAnswer);
        WriteFile(configs.Path() / "config.json", config);
    }

    // Start-up with every answer in before each frame, as the headless runner steps.
    void StartOnServer() {
        VantorellManager::Init();
        // The limit turns a start-up that never finishes into a failed assertion instead of an
        // endless loop. At 60 frames a second, 600 frames are 10 s of game time.
        for (int frame = 0; frame < 600 && !VantorellManager::initialized(); ++frame) {
            // Waiting before the step means a frame never runs ahead of its answer, so the outcome
            // does not depend on how fast the transfer is.
            engine::Http::WaitForTransfers();
            Step();
        }
        // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(VantorellManager::initialized());
    }

    // Built from the version in force at the time of the call, so it has to be called after
    // RelaunchOn.
    std::string ConfigUrl() const {
        return fmt::format("{}/configs/full/{}/{}", server.baseUrl(), VantorellConfig::gameId(),
                           engine::Application::version());
    }
    const VantorellRemoteConfigStatics& rc() const { return VantorellRemoteConfig::statics; }

    // Members are built in order and destroyed in reverse, so the folder exists before the server
    // is given its path and outlives it.
    engine::test::TempFolder configs;
    // Requests without exactly this bearer token are refused, so every served answer proves it.
    PublisherServer server{{configs.Path(), 0, std::string(kAppToken)}};
    std::shared_ptr<engine::CurlHttpBackend> curl = std::make_shared<engine::CurlHttpBackend>();
};

TEST_F(RemoteConfigServer, ServedConfigurationIsAppliedWithTheFirstAnswersFlagsAndCached) {
    StartOnServer();
    EXPECT_EQ(rc().adsInternalSettings.banner_id, "served-banner");
    EXPECT_EQ(rc().adsConfig.after_start, 41);
    // The version inside the served configuration is taken, unlike that of a local copy, and the
    // manager's appVersion follows it.
    EXPECT_EQ(rc().version, "3.1.0");
    EXPECT_EQ(VantorellManager::statics.appVersion, "3.1.0");
    EXPECT_TRUE(rc().debug);
    EXPECT_TRUE(rc().mediation_debugger);
    // The first answer's true wins over the "false" in the configuration.
    EXPECT_TRUE(rc().gdpr);
    EXPECT_EQ(rc().country, "DE");
    // The file is named after the app's own version and not the served 3.1.0, and it holds the
    // answer unchanged.
    EXPECT_EQ(ReadFile(CacheFile(engine::kAppVersion)), kServedConfig);

    const auto seen = server.seen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].path,
              fmt::format("/configs/version/{}/{}", VantorellConfig::gameId(), engine::kAppVersion));
    // The request id is not known here, so the query is checked only at its start and its end.
    EXPECT_TRUE(seen[0].query.starts_with("request_id=")) << seen[0].query;
    EXPECT_TRUE(seen[0].query.ends_with("&device_idfa=idfa-1234&device_id=device-0001")) << seen[0].query;
    // The token goes with the version request; the configuration request carries none.
    EXPECT_TRUE(seen[0].hadAuthorization);
    EXPECT_FALSE(seen[1].hadAuthorization);
}

// No network on the very first launch: whatever ships with the app, else the built-in defaults.
TEST_F(RemoteConfigServer, OfflineFirstLaunchWithAndWithoutAnEmbeddedCopy) {
    const ClosedPort offline;
    struct Case {
        const char* what;
        std::string version;
        const char* bannerId;
    } cases[] = {
        {"embedded copy", engine::kAppVersion, "desktop-banner"},
        {"no embedded copy", "9.9.9", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The two versions differ in whether an embedded copy exists, and only the banner id shows
        // it: the timings checked below are the defaults in both cases.
        RelaunchOn(offline.url(), c.version);
        log.Clear();
        StartOnServer();
        // Matched only up to the version path, since the game id, the app version and the query
        // follow it.
        EXPECT_TRUE(log.Has(LogLevel::Error,
                            fmt::format("[REMOTECONFIG] 1st remote config error: Error while fetching remote "
                                        "config from {}/configs/version/",
                                        offline.url())));
        EXPECT_TRUE(log.Has(LogLevel::Error, "Problem with getting 1st remote config."));
        EXPECT_EQ(rc().adsInternalSettings.banner_id, c.bannerId);
        EXPECT_EQ(rc().adsConfig.after_start, 30);
        EXPECT_EQ(rc().adsConfig.between_interstitial, 35);
        EXPECT_EQ(rc().adsConfig.after_rewarded, 45);
        EXPECT_TRUE(rc().gameInternalSettings.interstitial_enabled);
        EXPECT_TRUE(rc().gameInternalSettings.rewarded_enabled);
        EXPECT_TRUE(VantorellRemoteConfig::GetBannerSettings());
        // A launch that got no answer must leave no cache file, or a later launch would take the
        // fallback for a served configuration.
        EXPECT_FALSE(std::filesystem::exists(CacheFile(c.version)));
    }
}

// Whichever answer goes wrong, start-up ends on the embedded copy and nothing of the first
// answer is taken; nothing is cached.
TEST_F(RemoteConfigServer, AFailedOrUnreadableAnswerKeepsTheLocalConfiguration) {
    struct Case {
        Route route;
        Behaviour behaviour;
        // Null for garbage and empty answers: the transfer itself succeeded, so only the later
        // "Problem with getting" line is expected.
        const char* firstError;  // the logged failure of the request, when it failed
        // The configuration is requested only after a usable version answer, so a failure on the
        // version route ends the exchange after one request.
        bool secondRequestMade;
    } cases[] = {
        {Route::Version, Behaviour::ServerError, "HTTP status 500", false},
        {Route::Version, Behaviour::NotFound, "HTTP status 404", false},
        {Route::Version, Behaviour::Garbage, nullptr, false},
        {Route::Version, Behaviour::Empty, nullptr, false},
        {Route::Config, Behaviour::ServerError, "HTTP status 500", true},
        {Route::Config, Behaviour::NotFound, "HTTP status 404", true},
        {Route::Config, Behaviour::Garbage, nullptr, true},
        {Route::Config, Behaviour::Empty, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            fmt::format("route {} behaviour {}", static_cast<int>(c.route), static_cast<int>(c.behaviour)));
        RelaunchOn(server.baseUrl(), engine::kAppVersion);
        // Cache files survive a relaunch, and one left here would be applied instead of the
        // embedded copy this test expects.
        std::filesystem::remove(CacheFile(engine::kAppVersion));
        // The server keeps its list of requests across cases, so each case counts only what was
        // added.
        const std::size_t seenBefore = server.seen().size();
        // A behaviour stays set until changed, so both routes go back to normal before one is
        // broken. Otherwise the fault of an earlier case would remain.
        server.SetBehaviour(Route::Version, Behaviour::Serve);
        server.SetBehaviour(Route::Config, Behaviour::Serve);
        server.SetBehaviour(c.route, c.behaviour);
        log.Clear();

        StartOnServer();

        const bool first = c.route == Route::Version;
        if (c.firstError) {
            const std::string url =
                first ? fmt::format("{}/configs/version/", server.baseUrl()) : ConfigUrl();
            EXPECT_TRUE(log.Has(LogLevel::Error,
                                fmt::format("[REMOTECONFIG] {} remote config error: Error while fetching "
                                            "remote config from {}",
                                            first ? "1st" : "2nd", url)));
            EXPECT_TRUE(log.Has(LogLevel::Error, c.firstError));
        }
        // Expected in every case, whether the request failed or its answer could not be used.
        EXPECT_TRUE(
            log.Has(LogLevel::Error,
                    first ? std::string("Problem with getting 1st remote config.")
                          : fmt::format("Problem with getting 2nd remote config from URL: {}", ConfigUrl())));
        EXPECT_EQ(server.seen().size() - seenBefore, c.secondRequestMade ? 2u : 1u);
        EXPECT_EQ(rc().adsInternalSettings.banner_id, "desktop-banner");
        // In the Config cases the version answer was good and carried DE and three true flags, yet
        // none of them shows. The first answer takes effect only once the second is usable too.
        EXPECT_EQ(rc().version, "");
        EXPECT_EQ(rc().country, "");
        EXPECT_FALSE(rc().debug);
        EXPECT_FALSE(rc().mediation_debugger);
        EXPECT_FALSE(rc().gdpr);
        EXPECT_EQ(VantorellManager::statics.appVersion, engine::kAppVersion);
        EXPECT_FALSE(std::filesystem::exists(CacheFile(engine::kAppVersion)));
    }
}

// The country comes from the first answer, the campaign from the attribution saved by an earlier
// run, the overrides from the served configuration.
TEST_F(RemoteConfigServer, AdTimingOverrideForTheServedCountryOrTheSavedCampaign) {
    // With DE and "summer" both entries match and the earlier one decides: 11 here, but 22 in the
    // next text, where the campaign entry comes first.
    const char* countryEntryFirst = R"({"ad_config":{"additional_time_settings":[
        {"Countries":{"tier1":{"Countries":["US","DE"],"Settings":{"after_start":11}}}},
        {"Campaigns":{"summer":{"after_start":22}}}]}})";
    const char* campaignEntryFirst = R"({"ad_config":{"additional_time_settings":[
        {"Campaigns":{"summer":{"after_start":22}}},
        {"Countries":{"tier1":{"Countries":["DE"],"Settings":{"after_start":11}}}}]}})";
    // The empty key is contained in any campaign name, the empty one included, so "winter" and an
    // absent campaign both give 33.
    const char* emptyKey = R"({"ad_config":{"additional_time_settings":[
        {"Campaigns":{"":{"after_start":33}}}]}})";
    const char* onlyBetween = R"({"ad_config":{"additional_time_settings":[
        {"Countries":{"t":{"Countries":["DE"],"Settings":{"between_interstitial":90}}}}]}})";
    struct Case {
        const char* what;
        const char* config;
        const char* country;
        const char* campaign;
        int afterStart, between, afterRewarded;
    } cases[] = {
        {"an earlier entry's country beats a later campaign", countryEntryFirst, "DE", "summer", 11, 35, 45},
        {"an earlier entry's campaign beats a later country", campaignEntryFirst, "DE", "summer", 22, 35, 45},
        {"country codes are exact", countryEntryFirst, "de", "winter", 30, 35, 45},
        {"campaign key in any case, anywhere", countryEntryFirst, "JP", "Big-SUMMER-push", 22, 35, 45},
        {"the key \"\" matches a campaign", emptyKey, "JP", "winter", 33, 35, 45},
        {"the key \"\" matches an absent campaign", emptyKey, "JP", "", 33, 35, 45},
        {"only the value given changes", onlyBetween, "DE", "", 30, 90, 45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteConfigs(fmt::format(R"({{"country":"{}"}})", c.country), c.config);
        // Written before the relaunch so that the new run finds the campaign as if an earlier one
        // had saved it.
        WriteFile(SettingsFile(), fmt::format(R"({{"deviceId":"device-0001","campaign":"{}"}})", c.campaign));
        RelaunchOn(server.baseUrl(), "9.9.9");  // no embedded copy: the defaults are the base
        StartOnServer();
        EXPECT_EQ(rc().country, c.country);
        EXPECT_EQ(rc().adsConfig.after_start, c.afterStart);
        EXPECT_EQ(rc().adsConfig.between_interstitial, c.between);
        EXPECT_EQ(rc().adsConfig.after_rewarded, c.afterRewarded);
    }
}

TEST_F(RemoteConfigServer, BannerSwitchFromTheServedConfiguration) {
    struct Case {
        const char* versioned;
        bool bannerEnabled;
        bool expected;
    } cases[] = {{"FALSE", true, false}, {"maybe", true, true}, {"maybe", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", c.versioned, c.bannerEnabled));
        // An empty object counts as a usable version answer, so the configuration is still
        // requested. fmt prints the bool as a bare true or false, which is valid JSON, while the
        // versioned value goes inside quotes as text.
        WriteConfigs("{}", fmt::format(R"({{"internals":{{"use_banner_version_settings":true,)"
                                       R"("banner_enabled":{}}},"ad_internals":{{"banner_enabled":"{}"}}}})",
                                       c.bannerEnabled, c.versioned));
        RelaunchOn(server.baseUrl(), engine::kAppVersion);
        StartOnServer();
        EXPECT_EQ(VantorellRemoteConfig::GetBannerSettings(), c.expected);
    }
}

// What one version cached is applied by the next launch of that version only.
TEST_F(RemoteConfigServer, CacheIsPerAppVersion) {
    RelaunchOn(server.baseUrl(), "2.0.0");
    StartOnServer();
    // The last part of the test needs this file, so there is no point in going on without it.
    ASSERT_EQ(ReadFile(CacheFile("2.0.0")), kServedConfig);

    const ClosedPort offline;
    RelaunchOn(offline.url(), "2.1.0");  // the update, started offline
    StartOnServer();
    // 2.1.0 has neither a cache file nor an embedded copy, so it runs on the defaults although the
    // file of 2.0.0 is still on disk.
    EXPECT_EQ(rc().adsInternalSettings.banner_id, "");
    EXPECT_EQ(rc().adsConfig.after_start, 30);

    // Still offline, so the served banner id and 41 can only come from the file that the first
    // launch wrote.
    RelaunchOn(offline.url(), "2.0.0");
    StartOnServer();
    EXPECT_EQ(rc().adsInternalSettings.banner_id, "served-banner");
    EXPECT_EQ(rc().adsConfig.after_start, 41);
    EXPECT_EQ(rc().version, "");  // the cached copy's version is not taken
}

}  // namespace
}  // namespace vantorell

namespace vantorell {
namespace {

// Both stand-ins together: the served configuration starts attribution and offline tracking, the
// attribution stand-in answers with a campaign that the served overrides name, and the ad
// timings in force change; an outage of "/info" is then banked and reported.
TEST_F(RemoteConfigServer, TheInstallCampaignSelectsTheServedTimingsAndAnOutageIsReported) {
    // The override key "cozy" is found in the campaign "catnook_Cozy_winter" whatever the letter
    // case, which moves 30 to 8 and 35 to 90. The adjust_id is the token that attribution is later
    // seen to start with.
    WriteConfigs(kVersionAnswer,
                 R"({"version":"3.2.0","game_settings":{"adjust_id":"served-attr-token"},)"
                 R"("internals":{"offline_time_enabled":true},)"
                 R"("ad_config":{"after_start":30,"between_interstitial":35,"additional_time_settings":[)"
                 R"({"Campaigns":{"cozy":{"after_start":8,"between_interstitial":90}}}]}})");
    catnook::outside::SimulatedAttributionSettings install;
    install.record.network = "Meta Installs";
    install.record.campaign = "catnook_Cozy_winter";
    install.attributionDelay = 7;
    // Installed before start-up, which is what starts attribution. The clock is the engine's, so
    // the 7 s delay passes with the stepped frames and not in real time.
    VantorellAdjust::SetAttributionSdk(std::make_shared<catnook::outside::SimulatedAttribution>(
        install, [] { return engine::Time::unscaledTimeAsDouble(); }));
    // Steps 60 frames for each second, so run(12) is 720 frames, with every transfer finished
    // before each one.
    auto run = [&](double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            engine::Http::WaitForTransfers();
            Step();
        }
    };
    StartOnServer();
    // Attribution has not answered yet, so the base value is still in force although the override
    // has already been served.
    EXPECT_EQ(rc().adsConfig.after_start, 30);
    run(12);  // asked at 5 s (nothing yet), then at 10 s
    ASSERT_EQ(native.Events("conversion_data").size(), 1u);
    // The override is applied in the middle of the session, without a second fetch or a relaunch.
    EXPECT_EQ(rc().adsConfig.after_start, 8);
    EXPECT_EQ(rc().adsConfig.between_interstitial, 90);
    EXPECT_EQ(VantorellManager::statics.campaign, "catnook_Cozy_winter");
    EXPECT_EQ(native.Events("attribution_start").at(0).envelope["context"], "served-attr-token");

    server.SetBehaviour(Route::Info, Behaviour::ServerError);
    // During the outage the lost time is only collected; no event may appear until "/info" answers
    // again.
    run(23);
    EXPECT_TRUE(native.Events("offline_time").empty());
    server.SetBehaviour(Route::Info, Behaviour::Serve);
    run(2);
    const auto reported = native.Events("offline_time");
    // The whole outage comes as a single event once the route is back, not as one event for each
    // measured piece.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].envelope["context"], "20") << "two measured pieces of just over 10 s";
}

}  // namespace
}  // namespace vantorell

// Fetching the remote configuration at start-up: the fallbacks when the server is away, the
// cache per app version, and what the two requests carry.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <mutex>

#include "engine/http/HttpClient.h"
#include "engine/time/AppVersion.h"
#include "engine/time/Application.h"
#include "sdk/Vantorell/RemoteConfig/VantorellEmbeddedResources.h"
#include "sdk/Vantorell/RemoteConfig/VantorellRemoteConfig.h"
#include "sdk/Vantorell/VantorellManager.h"
#include "sdk/VantorellApp/VantorellConfig.h"
#include "tests/sdk/SdkFixture.h"

namespace vantorell {
namespace {

using engine::LogLevel;
using testing::SdkTest;

constexpr const char* kFullConfig =
    R"({"version":"2.5.0","game_settings":{"adjust_id":""},"ad_internals":{"banner_id":"server-banner"},)"
    R"("ad_config":{"after_start":40,"additional_time_settings":[{"Countries":{"t":{"Countries":["DE"],)"
    R"("Settings":{"between_interstitial":99}}}}]},"debug":false,"gdpr":"false"})";

// A typical test prepares the fake backend, the log and the data folder, calls StartSdk, then
// reads what the fetch left behind in the statics. The requests the backend saw tell how far the
// fetch got: one means it ended at the first answer, two means it went on to the configuration
// itself.
class RemoteConfigFetch : public SdkTest {
protected:
    // Refers to the live static object, so a check after StartSdk sees that run's values, and a
    // reset between table rows shows through it as well.
    const VantorellRemoteConfigStatics& rc() const { return VantorellRemoteConfig::statics; }
};

// No answer is registered for any address, so the first request fails and only local sources are
// left.
TEST_F(RemoteConfigFetch, OfflineFirstStartUsesTheEmbeddedCopy) {
    StartSdk();
    EXPECT_TRUE(rc().initialized);
    // The expected text stops at the fixed part of the path, because the rest of the URL carries a
    // request id whose value the tests can only bound to a range.
    EXPECT_TRUE(
        log.Has(LogLevel::Error, fmt::format("[REMOTECONFIG] 1st remote config error: Error while fetching "
                                             "remote config from {}/configs/version/",
                                             kHost)));
    EXPECT_TRUE(log.Has(LogLevel::Error, "Problem with getting 1st remote config."));
    // This is the line that proves the embedded copy was read: the built-in default for banner_id
    // is empty, while 30 for after_start is also the default and would look the same either way.
    EXPECT_EQ(rc().adsInternalSettings.banner_id, "desktop-banner");
    EXPECT_EQ(rc().adsConfig.after_start, 30);
    EXPECT_TRUE(rc().gameInternalSettings.banner_enabled);
    // The second address is known only from the first answer, so a failed first request must not
    // be followed by another.
    EXPECT_EQ(http->seen().size(), 1u);
}

// Nothing sets the version: it is the build's, and the request, the cache, the events and the
// embedded copy all follow it.
TEST_F(RemoteConfigFetch, TheBuildsVersionNamesTheRequestTheCacheTheEventsAndTheEmbeddedCopy) {
    const std::string version = engine::kAppVersion;
    // The same name serves twice: as the key of the embedded resource and as the cache file's name
    // in the data folder.
    const std::string name = fmt::format("GameConfig_{}_{}", VantorellConfig::gameId(), version);
    EXPECT_TRUE(VantorellEmbeddedResources::Find(name)) << name;

    // It carries no version on purpose. A served version would replace the build's one in the
    // events, as "2.5.0" does in GoodAnswerIsAppliedAndCachedForThisVersion, and the last check
    // here would fail.
    constexpr const char* kUnversioned = R"({"ad_internals":{"banner_id":"server-banner"}})";
    ServeConfig(kUnversioned);
    StartSdk();
    ASSERT_FALSE(http->seen().empty());
    // The question mark closes the version segment, so a longer version that merely begins with
    // this one does not pass.
    EXPECT_NE(
        http->seen()[0].url.find(fmt::format("/configs/version/{}/{}?", VantorellConfig::gameId(), version)),
        std::string::npos)
        << http->seen()[0].url;
    // The cache holds the body exactly as served, not a rewritten form of the parsed values.
    EXPECT_EQ(ReadFile(dataFolder / name), kUnversioned);
    EXPECT_EQ(native.Events("app_start").at(0).envelope["app_ver"], version);
}

TEST_F(RemoteConfigFetch, NoCacheAndNoEmbeddedCopyKeepsTheDefaults) {
    // Must come before StartSdk, since the version picks both the cache file and the embedded
    // copy. None is embedded for 9.9.9.
    engine::Application::SetVersion("9.9.9");
    WriteFile(CacheFile(engine::kAppVersion),
              R"({"ad_config":{"after_start":1}})");  // another version's cache is not read
    StartSdk();
    EXPECT_TRUE(log.Has(LogLevel::Info, "Local GameConfig for version 9.9.9 not found"));
    EXPECT_TRUE(log.Has(LogLevel::Info, "Embedded GameConfig for version 9.9.9 not found"));
    // With nothing read, these are the struct's own defaults of 30, 35 and 45. Had the other
    // version's cache been used, after_start would be 1.
    EXPECT_EQ(rc().adsConfig.after_start, 30);
    EXPECT_EQ(rc().adsConfig.between_interstitial, 35);
    EXPECT_EQ(rc().adsConfig.after_rewarded, 45);
    EXPECT_TRUE(rc().gameInternalSettings.interstitial_enabled);
    EXPECT_TRUE(rc().gameInternalSettings.rewarded_enabled);
    EXPECT_TRUE(VantorellRemoteConfig::GetBannerSettings());
    EXPECT_EQ(rc().adsInternalSettings.banner_id, "");
}

// No answer is served, so the local copy stays in force to the end. The banner id also shows the
// order of the local sources: with the embedded copy in use it would be "desktop-banner".
TEST_F(RemoteConfigFetch, CachedCopyIsAppliedBeforeTheFetch) {
    WriteFile(CacheFile(engine::Application::version()), R"({"ad_internals":{"banner_id":"cached-banner"}})");
    StartSdk();
    EXPECT_EQ(rc().adsInternalSettings.banner_id, "cached-banner");
}

TEST_F(RemoteConfigFetch, GoodAnswerIsAppliedAndCachedForThisVersion) {
    // The override list in kFullConfig has a Countries entry and no Campaigns, so this campaign
    // cannot select anything and the 99 below must come from the country.
    VantorellManager::statics.campaign = "ignored";
    // The second argument holds the extra members of the first answer. Its debug and gdpr are the
    // opposite of those in kFullConfig, which is how the checks below tell the two sources apart.
    ServeConfig(kFullConfig, R"(,"debug":true,"mediation_debugger":true,"gdpr":true,"country":"DE")");
    StartSdk();
    EXPECT_EQ(rc().adsInternalSettings.banner_id, "server-banner");
    EXPECT_EQ(rc().adsConfig.after_start, 40);
    EXPECT_EQ(rc().adsConfig.between_interstitial, 99);  // the country override ran
    EXPECT_EQ(rc().version, "2.5.0");
    // A version in the served configuration also becomes the manager's app version, which the
    // app_start event then reports.
    EXPECT_EQ(VantorellManager::statics.appVersion, "2.5.0");
    // The flags come from the first answer, not from the configuration.
    EXPECT_TRUE(rc().debug);
    EXPECT_TRUE(rc().mediation_debugger);
    EXPECT_TRUE(rc().gdpr);
    EXPECT_EQ(rc().country, "DE");
    // The cache file is named after the build's version and not after the served "2.5.0", because
    // the next launch looks it up by the build's version before any answer has arrived.
    EXPECT_EQ(ReadFile(CacheFile(engine::kAppVersion)), kFullConfig);
    EXPECT_EQ(native.Events("app_start").at(0).envelope["app_ver"], "2.5.0");
}

// The first answer is good in each row and only the second request goes wrong. The fetch must then
// behave as if neither answer had come: local values stay, the flags are not taken and no cache
// file appears.
TEST_F(RemoteConfigFetch, SecondRequestFailureKeepsTheLocalConfiguration) {
    struct Case {
        const char* what;
        // Registers the faulty answer for the second address. It runs after ServeConfig, so that
        // it is the one the fetch gets.
        std::function<void(engine::FakeHttpBackend&)> serve;
        const char* message;
    } cases[] = {
        {"transport failure", [](auto& h) { h.Fail(fmt::format("{}/full", kHost), "timed out"); },
         "[REMOTECONFIG] 2nd remote config error: Error while fetching remote config from "
         "http://publisher.test/full: "
         "timed out"},
        {"server error", [](auto& h) { h.Respond(fmt::format("{}/full", kHost), 500, "{}"); },
         "[REMOTECONFIG] 2nd remote config error: Error while fetching remote config from "
         "http://publisher.test/full: "
         "HTTP status 500"},
        {"empty body", [](auto& h) { h.Respond(fmt::format("{}/full", kHost), 200, ""); },
         "Problem with getting 2nd remote config from URL: http://publisher.test/full"},
        {"not JSON", [](auto& h) { h.Respond(fmt::format("{}/full", kHost), 200, "<html>"); },
         "Problem with getting 2nd remote config from URL: http://publisher.test/full"},
        {"larger than a mebibyte",
         [](auto& h) {
             // The body is valid JSON with a usable banner id, so only its size can get it
             // refused: 1 << 20 is 1048576 filler characters, and the JSON around them takes it
             // over the limit of 1048576 bytes.
             h.Respond(
                 fmt::format("{}/full", kHost), 200,
                 R"({"ad_internals":{"banner_id":"huge"},"pad":")" + std::string(1 << 20, 'x') + R"("})");
         },
         "[REMOTECONFIG] 2nd remote config error: Error while fetching remote config from "
         "http://publisher.test/full: the answer is larger than 1048576 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one fixture, so the statics, the registered answers and the log are
        // cleared first. Otherwise an earlier row's message or state could satisfy a later row.
        VantorellManager::ResetStatics();
        VantorellManager::statics.platformDevice = VantorellDevice{"Test Phone", "device-0001", "TestOS 1"};
        VantorellRemoteConfig::ResetStatics();
        http->Clear();
        log.Clear();
        ServeConfig("", R"(,"country":"DE","debug":true)");
        c.serve(*http);
        StartSdk();
        EXPECT_TRUE(log.Has(LogLevel::Error, c.message));
        EXPECT_EQ(rc().adsInternalSettings.banner_id, "desktop-banner");
        // The first answer did say "DE" and debug true. Its flags count only once the second
        // answer has been accepted as well.
        EXPECT_EQ(rc().country, "");
        EXPECT_FALSE(rc().debug);
        // A refused body must not reach the cache, or the next launch would prefer it to the
        // embedded copy.
        EXPECT_FALSE(std::filesystem::exists(CacheFile(engine::kAppVersion)));
    }
}

TEST_F(RemoteConfigFetch, FirstAnswerThatIsNoResponseEndsTheFetch) {
    // An empty body, text that is not JSON, and JSON that is not an object. The request itself
    // succeeds with status 200 each time, so the error comes from reading the body.
    for (const char* body : {"", "nonsense", "[]"}) {
        SCOPED_TRACE(body);
        VantorellManager::ResetStatics();
        VantorellRemoteConfig::ResetStatics();
        http->Clear();
        log.Clear();
        http->Respond(fmt::format("{}/configs/version/", kHost), 200, body);
        StartSdk();
        EXPECT_TRUE(log.Has(LogLevel::Error, "Problem with getting 1st remote config."));
        EXPECT_EQ(http->seen().size(), 1u);
    }
}

// The second request goes wherever the first answer says; only web addresses are fetched.
TEST_F(RemoteConfigFetch, SecondRequestAcceptsOnlyHttpAndHttps) {
    // Two other schemes, an empty address and an address with no scheme at all.
    for (const char* url : {"file:///etc/passwd", "ftp://publisher.test/full", "", "publisher.test/full"}) {
        SCOPED_TRACE(url);
        VantorellManager::ResetStatics();
        VantorellRemoteConfig::ResetStatics();
        http->Clear();
        log.Clear();
        http->Respond(fmt::format("{}/configs/version/", kHost), 200, fmt::format(R"({{"url":"{}"}})", url));
        StartSdk();
        EXPECT_TRUE(log.Has(LogLevel::Error, "only http and https URLs are fetched"));
        EXPECT_TRUE(log.Has(LogLevel::Error,
                            fmt::format("Problem with getting 2nd remote config from URL: {}", url)));
        // The refusal comes before the backend is called, so it has seen the first request only.
        EXPECT_EQ(http->seen().size(), 1u);
    }
}

TEST_F(RemoteConfigFetch, FirstRequestCarriesTheTokenAndEscapedValues) {
    // The space, "&", "=" and "/" in this id, and the "+" and "?" in the advertising id below,
    // would change the query's meaning if they were sent as they are.
    VantorellManager::statics.platformDevice = VantorellDevice{"Test Phone", "dev id&x=1/2", "TestOS 1"};
    native.idfa = "ab+cd?e";
    ServeConfig(kFullConfig);
    StartSdk();
    const auto seen = http->seen();
    ASSERT_EQ(seen.size(), 2u);
    const std::string prefix = fmt::format("{}/configs/version/{}/{}?request_id=", kHost,
                                           VantorellConfig::gameId(), engine::Application::version());
    ASSERT_TRUE(seen[0].url.starts_with(prefix)) << seen[0].url;
    const std::string rest = seen[0].url.substr(prefix.size());
    // The id has exactly nine digits, as the two bounds below confirm: 100000000 up to 899999999.
    // Cutting at a fixed nine characters therefore separates it from the rest of the query, and
    // the value fits an int.
    const int requestId = std::stoi(rest.substr(0, 9));
    EXPECT_GE(requestId, 100000000);
    EXPECT_LT(requestId, 900000000);
    // Each reserved character becomes its percent code: "+" is %2B, "?" is %3F, a space is %20,
    // "&" is %26, "=" is %3D and "/" is %2F.
    EXPECT_EQ(rest.substr(9), "&device_idfa=ab%2Bcd%3Fe&device_id=dev%20id%26x%3D1%2F2");
    EXPECT_EQ(seen[0].headers, (std::vector<std::pair<std::string, std::string>>{
                                   {"Authorization", fmt::format("Bearer {}", kAppToken)}}));
    // The second address is whatever the first answer names, possibly another host, so the token
    // must not travel with that request.
    EXPECT_TRUE(seen[1].headers.empty());
    // The token must also stay out of each line logged during the fetch, including those that
    // mention requests.
    for (const auto& line : log.lines)
        EXPECT_EQ(line.message.find(kAppToken), std::string::npos) << line.message;
}

// Both requests are bounded, so a server that never answers cannot hold start-up forever.
TEST_F(RemoteConfigFetch, BothRequestsHaveTimeOuts) {
    // Keeps a copy of each request with its time-outs and answers at once, inside Start.
    struct Recording : engine::HttpBackend {
        std::mutex mutex;
        std::vector<engine::HttpRequest> requests;
        void Start(engine::HttpRequest request, std::function<void(engine::HttpResponse)> onDone) override {
            std::string url = request.url;
            {
                // The lock ends before onDone is called. The callback may start the second request
                // and so enter Start again, and a std::mutex that is still held would then
                // deadlock.
                std::lock_guard lock(mutex);
                requests.push_back(request);
            }
            // The first request is known by its path and is told where to go next. The other one
            // gets an empty object, which is enough for the fetch to complete.
            if (url.find("/configs/version/") != std::string::npos)
                onDone({true, 200, R"({"url":"http://publisher.test/full"})", ""});
            else
                onDone({true, 200, "{}", ""});
        }
    };
    auto backend = std::make_shared<Recording>();
    engine::Http::SetBackend(backend);
    StartSdk();
    // Asserted before the loop, since with no recorded requests the loop would check nothing and
    // pass.
    ASSERT_EQ(backend->requests.size(), 2u);
    for (const auto& request : backend->requests) {
        EXPECT_EQ(request.connectTimeoutSeconds, 5);
        EXPECT_EQ(request.timeoutSeconds, 15);
    }
}

TEST_F(RemoteConfigFetch, StartUpWaitsForAStalledRequest) {
    http->Stall(fmt::format("{}/configs/version/", kHost));
    // Init is called directly and the frames are stepped by hand, so the state can be examined
    // while the request is still open.
    VantorellManager::Init();
    RunSeconds(5);
    EXPECT_FALSE(VantorellManager::initialized());
    // The released request brings no usable configuration, yet start-up must complete on the local
    // one.
    http->ReleaseStalled();
    EXPECT_TRUE(RunUntilInitialized());
    EXPECT_TRUE(log.Has(LogLevel::Error, "Problem with getting 1st remote config."));
}

TEST_F(RemoteConfigFetch, CacheWriteFailureIsLogged) {
    // A directory with the cache file's name makes opening that file for writing fail, without
    // relying on file permissions.
    std::filesystem::create_directories(CacheFile(engine::Application::version()));
    ServeConfig(kFullConfig);
    StartSdk();
    EXPECT_TRUE(log.Has(LogLevel::Error, "Save exception: "));
    // The served values are in force although they could not be saved, so a failed write costs
    // only the next launch's cache.
    EXPECT_EQ(rc().adsInternalSettings.banner_id, "server-banner");
}

}  // namespace
}  // namespace vantorell

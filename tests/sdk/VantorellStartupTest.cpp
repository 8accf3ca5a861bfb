// SDK start-up: the order of the native calls, consent, the advertising id, the session counter
// and the settings file.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>

#include "engine/bridge/NativeBridge.h"
#include "sdk/Vantorell/RemoteConfig/VantorellRemoteConfig.h"
#include "sdk/Vantorell/Vantorell.h"
#include "sdk/Vantorell/VantorellManager.h"
#include "sdk/VantorellApp/VantorellConfig.h"
#include "tests/sdk/SdkFixture.h"

namespace vantorell {
namespace {

using engine::LogLevel;
using testing::SdkTest;

class VantorellStartup : public SdkTest {};

TEST_F(VantorellStartup, CallsTheNativeSideInOrderAndEndsWithTheFirstEvents) {
    StartSdk();
    // The whole list is compared, so adding, dropping or moving a logged native call during
    // start-up means changing it here. CheckIdfa, IDFA and getApplicationStartTimestamp do not
    // show up because their handlers do not log.
    const std::vector<std::string> expected = {
        "firebaseNotifications",
        "ShowGoogleCMPPopup",
        "determineAdvertisingInfo",
        "crashlyticsCustomKey:app_init",
        "crashlyticsCustomKey:remote_config_init",
        "Init",
        "crashlyticsCustomKey:adjust_init",
        "getInstallStore",
        "crashlyticsCustomKey:app_start",
        "SendEvent:app_start",
        "SendEvent:app_store",
        "getFcmTokeForVantorellAnalytic",
        "SendEvent:fcm_token",
    };
    EXPECT_EQ(native.CallNames(), expected);

    const auto init = std::find_if(native.calls.begin(), native.calls.end(),
                                   [](const auto& call) { return call.member == "Init"; });
    // Has to be an ASSERT: going on with the end iterator would dereference it below.
    ASSERT_NE(init, native.calls.end());
    EXPECT_EQ(init->args,
              (std::vector<engine::NativeValue>{std::string(kAppToken), VantorellConfig::gameId()}));

    const auto appStart = native.Events("app_start");
    ASSERT_EQ(appStart.size(), 1u);
    const std::string context = appStart[0].envelope["context"];
    // Only the text around the load time is checked; the number of milliseconds is left open.
    EXPECT_TRUE(context.starts_with("16-05-2024; Load time: ")) << context;
    EXPECT_TRUE(context.ends_with("ms")) << context;
    EXPECT_EQ(native.Events("app_store").at(0).envelope["context"], "test-store");
    EXPECT_EQ(native.Events("fcm_token").at(0).envelope["context"], "fcm-token-1");
    // The store is asked for before app_start goes out, as the list above shows, so already the
    // first event can carry it.
    EXPECT_EQ(native.Events("app_start").at(0).envelope["install_store"], "test-store");
}

TEST_F(VantorellStartup, WaitsForTheConsentAnswerBeforeAnythingElse) {
    // Must be set before Init, because the fake popup otherwise answers within the call and there
    // would be no wait to observe.
    native.answerConsent = false;
    VantorellManager::Init();
    // 300 frames pass without an answer. The advertising id step comes right after consent in the
    // start-up order, so a count of zero shows that the SDK is still held there.
    RunSeconds(5);
    EXPECT_FALSE(VantorellManager::initialized());
    EXPECT_EQ(native.Count("determineAdvertisingInfo"), 0);

    // A status other than "Done" reaches the same callback but must not end the wait.
    engine::NativeBridge::SendMessageToObject("[Vantorell]", "GooleCMPCallback", "Shown");
    RunSeconds(1);
    EXPECT_FALSE(VantorellManager::initialized());

    engine::NativeBridge::SendMessageToObject("[Vantorell]", "GooleCMPCallback", "Done");
    EXPECT_TRUE(RunUntilInitialized());
}

TEST_F(VantorellStartup, AdvertisingIdWaitsForTheLookupAndFallsBackToZeros) {
    struct Case {
        int lookupReads;
        std::optional<std::string> idfa;
        const char* expected;
        // The cases are an id ready at once, an id that is ready only after CheckIdfa has been
        // true for 30 reads, and no id at all. Only the last one may log an error, and it yields
        // the all-zero id.
        bool error;
    } cases[] = {
        {0, "idfa-now", "idfa-now", false},
        {30, "idfa-later", "idfa-later", false},
        {0, std::nullopt, "00000000-0000-0000-0000-000000000000", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // All cases share one fixture, so the SDK's statics are reset by hand to let Init run
        // again. The device is part of those statics and has to be set anew each time.
        VantorellManager::ResetStatics();
        VantorellManager::statics.platformDevice = VantorellDevice{"Test Phone", "device-0001", "TestOS 1"};
        VantorellRemoteConfig::ResetStatics();
        // Without this, an error logged by one case would still be found when the next one is
        // checked.
        log.Clear();
        native.idfaLookupReads = c.lookupReads;
        native.idfa = c.idfa;
        StartSdk();
        EXPECT_EQ(VantorellManager::statics.deviceIDFA, c.expected);
        EXPECT_EQ(log.Has(LogLevel::Error, "IDFA"), c.error);
        // The native call log is not cleared between cases, so it holds one more app_start with
        // each pass; back() picks the one from this pass.
        EXPECT_EQ(native.Events("app_start").back().envelope["device_idfa"], c.expected);
    }
}

TEST_F(VantorellStartup, CountsOneSessionPerProcessStart) {
    // Two earlier starts are on record, so this one makes 3. If the second Init counted as well,
    // the result would be 4.
    prefs.SetInt("vantorell_game_start_count", 2);
    StartSdk();
    VantorellManager::Init();  // a second call does nothing
    EXPECT_EQ(VantorellManager::statics.gameStartCount, 3);
    EXPECT_EQ(prefs.GetInt("vantorell_game_start_count"), 3);
}

TEST_F(VantorellStartup, FreshInstallWritesTheDeviceIdAtOnce) {
    // Init alone, with no frame stepped: the file and the session count must both be written
    // before it returns. The text is compared exactly, so key order and number format such as 0.0
    // count too.
    VantorellManager::Init();
    EXPECT_EQ(ReadFile(SettingsFile()),
              R"({"deviceId":"device-0001","source":"","campaign":"","creative":"","tracker":"",)"
              R"("externalDeviceId":"","sourceAppId":"","offlineTime":0.0,"level":0,"stage":0,)"
              R"("trackingPopupShown":false,"registeredSKAD":false})");
    EXPECT_EQ(prefs.GetInt("vantorell_game_start_count"), 1);
}

TEST_F(VantorellStartup, SavedSettingsComeBackOnTheNextStart) {
    // This file lacks trackingPopupShown and registeredSKAD, so the test also shows that missing
    // keys do not make a settings file invalid.
    WriteFile(SettingsFile(),
              R"({"deviceId":"kept-id","source":"net","campaign":"Summer","creative":"c","tracker":"t",)"
              R"("externalDeviceId":"x","sourceAppId":"g","offlineTime":3.5,"level":7,"stage":2})");
    StartSdk();
    const auto& s = VantorellManager::statics;
    EXPECT_EQ(s.deviceId, "kept-id");
    EXPECT_EQ(s.campaign, "Summer");
    EXPECT_EQ(s.vantorellSavedSettings.level, 7);
    // The loaded values must reach the first event as well, not just the SDK's own state.
    const auto envelope = native.Events("app_start").at(0).envelope;
    EXPECT_EQ(envelope["device_id"], "kept-id");
    EXPECT_EQ(envelope["source"], "net");
    EXPECT_EQ(envelope["external_device_id"], "x");
    EXPECT_EQ(envelope["source_app_id"], "g");
    EXPECT_EQ(envelope["level"], 7);
    EXPECT_EQ(envelope["stage"], 2);
}

// An unreadable settings file must not cost the player what it holds: it is kept aside, the
// SDK runs on defaults and writes a new file.
TEST_F(VantorellStartup, CorruptSettingsFileIsKeptAsideAndDefaultsAreUsed) {
    // The texts fail in different ways. Some are not JSON, one has an array at the root, and
    // "seven" is valid JSON but the wrong type for a level. 1e400 is beyond the range of a double,
    // which ends near 1.8e308.
    const std::string texts[] = {
        R"({"deviceId":"old-id","level":"seven"})", "{not json", "[1,2]",
        R"({"deviceId":"old-id","t":1e400})", "", " \n\t ",
        // Nested far past any file of ours, which once crashed every start.
        R"({"a":)" + std::string(90000, '[') + std::string(90000, ']') + R"(,"deviceId":"old-id"})"};
    for (const std::string& text : texts) {
        // Cut to 40 characters so that a failure does not print the 180,000 brackets of the last
        // text.
        SCOPED_TRACE(text.substr(0, 40));
        // Clears what the previous text left behind; its file kept aside would otherwise break the
        // count of exactly one below.
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder))
            std::filesystem::remove(entry.path());
        VantorellManager::ResetStatics();
        VantorellManager::statics.platformDevice = VantorellDevice{"Test Phone", "device-0001", "TestOS 1"};
        log.Clear();
        WriteFile(SettingsFile(), text);

        VantorellManager::Init();

        EXPECT_TRUE(log.Has(LogLevel::Error, "Vantorell save file was invalid!"));
        EXPECT_EQ(VantorellManager::statics.deviceId, "device-0001");
        EXPECT_EQ(VantorellManager::statics.vantorellSavedSettings.level, 0);
        std::vector<std::filesystem::path> aside;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder))
            if (entry.path().filename().string().starts_with("VantorellSettings.json.invalid-"))
                aside.push_back(entry.path());
        ASSERT_EQ(aside.size(), 1u);
        // The file kept aside must hold the original bytes, while a new settings file with the
        // device's own id already stands in its place.
        EXPECT_EQ(ReadFile(aside[0]), text);
        EXPECT_NE(ReadFile(SettingsFile()).find(R"("deviceId":"device-0001")"), std::string::npos);
    }
}

TEST_F(VantorellStartup, UnwritableSettingsFileIsLoggedAndTheSdkGoesOn) {
    // Opening a directory for writing fails, which makes each save fail without touching
    // permissions.
    std::filesystem::create_directories(SettingsFile());  // a folder where the file should be
    StartSdk();
    EXPECT_TRUE(log.Has(LogLevel::Error, "Setting save exception: "));
    EXPECT_EQ(VantorellManager::statics.deviceId, "device-0001");

    // Every later save fails alike and is not said again; once one gets through, the next
    // failure is news.
    auto saveErrors = [&] {
        int n = 0;
        for (const auto& line : log.lines) n += line.message.starts_with("Setting save exception: ");
        return n;
    };
    // Two more failures in a row must leave the count at the 1 logged during start-up.
    VantorellManager::SaveSettings();
    VantorellManager::SaveSettings();
    EXPECT_EQ(saveErrors(), 1);
    // With the folder gone this save succeeds and creates a file. That file is then swapped for a
    // folder again, so the next save fails and brings the count to 2.
    std::filesystem::remove(SettingsFile());
    VantorellManager::SaveSettings();
    std::filesystem::remove(SettingsFile());
    std::filesystem::create_directories(SettingsFile());
    VantorellManager::SaveSettings();
    EXPECT_EQ(saveErrors(), 2);
}

TEST_F(VantorellStartup, NativeMessagesStoreTheirStatus) {
    StartSdk();
    engine::NativeBridge::SendMessageToObject("[Vantorell]", "TrackingPopupCallback", "Authorized");
    engine::NativeBridge::SendMessageToObject("[Vantorell]", "GetFcmTokenFromIos", "ios-token");
    // The statuses are read only after one more frame has run.
    Step();
    EXPECT_EQ(VantorellManager::statics.trackingPopupStatus, "Authorized");
    EXPECT_EQ(VantorellManager::statics.FCMTokenFromIos, "ios-token");
}

}  // namespace
}  // namespace vantorell

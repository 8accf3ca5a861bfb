// The event pipeline: the envelope, the entry points, and the level, stage, currency and promo
// operations; game load time and resume detection.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <limits>

#include "engine/json/JsonObject.h"
#include "engine/time/WallClock.h"
#include "sdk/Vantorell/RemoteConfig/VantorellRemoteConfig.h"
#include "sdk/Vantorell/Vantorell.h"
#include "sdk/Vantorell/VantorellManager.h"
#include "sdk/Vantorell/VantorellSendEventJson.h"
#include "tests/sdk/SdkFixture.h"

namespace vantorell {
namespace {

using testing::SdkTest;

class VantorellEvents : public SdkTest {};

// Compares the raw text, so a reordered, missing or additional key fails as well as a wrong value.
TEST_F(VantorellEvents, EnvelopeHasEveryKeyInOrder) {
    StartSdk();
    // Drops what start-up sent, leaving a single event to check.
    native.calls.clear();
    VantorellManager::SendAdEvent("int_paid", "int_level_end", "NetA", "np-1", 0.25, "ctx", false);
    const auto events = native.Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "int_paid");
    EXPECT_EQ(events[0].fps, "");
    EXPECT_EQ(events[0].envelopeText,
              fmt::format(R"({{"level":0,"stage":0,"context":"ctx","app_ver":"{}","device":"Test Phone",)"
                          R"("device_id":"device-0001","device_idfa":"idfa-1234","device_os":"TestOS 1",)"
                          R"("source":"","campaign":"","creative":"","tracker":"","external_device_id":"",)"
                          R"("source_app_id":"","placement":"int_level_end","ad_network":"NetA",)"
                          R"("network_placement_id":"np-1","revenue":0.25,"install_store":"test-store",)"
                          R"("batch_mode":false}})",
                          VantorellManager::statics.appVersion));
}

// The envelope is written without a JSON tree; its text must stay the object serializer's.
TEST(EnvelopeText, IsTheObjectSerializersText) {
    struct Case {
        const char* what;
        // A std::string because one row contains a NUL byte: its explicit length of 10 counts the
        // final \0, where a conversion from a plain char pointer would stop.
        std::string text;
        double revenue;
        int level;
    } cases[] = {
        {"plain", "ctx", 0, 0},
        {"quotes and backslashes", R"({"a":"b\c"})", 0.5, 3},
        {"control characters", std::string("a\b\f\n\r\t\x01\x1f\x7f\0", 10), 0.0125, -7},
        {"non-ASCII text", "Kätzchen 🐱", 1e-7, std::numeric_limits<int>::min()},
        {"invalid UTF-8", "bad \xff\xfe byte", 1e21, std::numeric_limits<int>::max()},
        {"whole revenue", "", 100000, 1},
        {"revenue not a number", "", std::numeric_limits<double>::quiet_NaN(), 1},
        {"infinite revenue", "", std::numeric_limits<double>::infinity(), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VantorellSendEventJson envelope;
        envelope.level = c.level;
        envelope.stage = -c.level / 2;
        // The same text goes into three fields, so escaping is checked at several places in the
        // envelope.
        envelope.context = c.text;
        envelope.campaign = c.text;
        envelope.install_store = c.text;
        envelope.revenue = c.revenue;
        // Even levels give true and odd ones false, so the rows cover both spellings of the flag.
        envelope.batch_mode = c.level % 2 == 0;
        // The two serializers are compared with each other and not with fixed text. For invalid
        // UTF-8, NaN and infinity the rule is therefore just that both write the same thing.
        EXPECT_EQ(envelope.ToJson(), engine::json::ToJson(envelope));
    }
}

TEST_F(VantorellEvents, EntryPointsFillLevelStagePlacementRevenueAndBatch) {
    StartSdk();
    // Saved values that differ from every level and stage passed below, so each row shows where an
    // entry point took its numbers from: e1 gets the saved 9 and 4, e2 its own 3 and 2.
    VantorellManager::statics.vantorellSavedSettings.level = 9;
    VantorellManager::statics.vantorellSavedSettings.stage = 4;
    native.calls.clear();

    VantorellManager::SendEvent("e1", "c1");
    VantorellManager::SendEvent("e2", 3, 2, "c2");
    // The last argument travels as the separate fps argument of the native call, and the context
    // stays empty.
    VantorellManager::SendFPSEvent("e3", 5, 6, "[1,2]");
    VantorellManager::SendAdEvent("e4", "p4", "c4", false);
    // A revenue of exactly -1 is sent as 0, while the -0.5 of the next call goes through
    // unchanged, so negative amounts are not clipped in general.
    VantorellManager::SendAdEvent("e5", "p5", "Net", "np", -1, "c5", true);
    VantorellManager::SendAdEvent("e6", "p6", "Net", "np", -0.5, "c6", true);

    // Rows stand in call order and are matched to events by index, so a new call above needs its
    // row at the same position.
    struct Row {
        int level, stage;
        const char* context;
        const char* fps;
        const char* placement;
        const char* network;
        double revenue;
        bool batch;
    } rows[] = {
        {9, 4, "c1", "", "", "", 0, true},      {3, 2, "c2", "", "", "", 0, true},
        {5, 6, "", "[1,2]", "", "", 0, true},   {9, 4, "c4", "", "p4", "", 0, false},
        {9, 4, "c5", "", "p5", "Net", 0, true}, {9, 4, "c6", "", "p6", "Net", -0.5, true},
    };
    const auto events = native.Events();
    // Must be fatal, because the loop indexes rows by the number of events and would run past the
    // end if there were more.
    ASSERT_EQ(events.size(), std::size(rows));
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(events[i].name);
        const auto& e = events[i].envelope;
        const auto& r = rows[i];
        EXPECT_EQ(e["level"], r.level);
        EXPECT_EQ(e["stage"], r.stage);
        EXPECT_EQ(e["context"], r.context);
        EXPECT_EQ(events[i].fps, r.fps);
        EXPECT_EQ(e["placement"], r.placement);
        EXPECT_EQ(e["ad_network"], r.network);
        EXPECT_EQ(e["revenue"].get<double>(), r.revenue);
        EXPECT_EQ(e["batch_mode"], r.batch);
    }
}

TEST_F(VantorellEvents, EventsBeforeStartUpOrWithoutANameAreDropped) {
    VantorellManager::Init();
    // Init has been called but no frame has run, so the SDK is not initialized yet. The event is
    // discarded, not queued: it is still absent after start-up completes.
    Vantorell::SendEvent("early", "x");
    // Calls Init a second time, then runs frames until the SDK is initialized.
    StartSdk();
    Vantorell::SendEvent("", "x");
    Vantorell::SendEvent("late", "x");
    EXPECT_TRUE(native.Events("early").empty());
    EXPECT_TRUE(native.Events("").empty());
    EXPECT_EQ(native.Events("late").size(), 1u);
}

TEST_F(VantorellEvents, LevelAndStageOperations) {
    StartSdk();
    native.calls.clear();
    Vantorell::LevelStart(12, "lc");
    // LevelStart raises this flag, and both LevelComplete and LevelFail lower it.
    EXPECT_TRUE(VantorellManager::statics._level_started);
    Vantorell::StageStart(12, 3, "sc");
    Vantorell::StageComplete(12, 3, "");
    // Stage 4 is sent with this event but not saved: the income and promo events that follow still
    // carry stage 3.
    Vantorell::StageFail(12, 4, "");
    Vantorell::SoftIncome(5, 105, "win");
    Vantorell::HardOutcome(2, 8, "shop");
    // The first argument ends up inside the context as JSON, the second becomes the placement.
    Vantorell::SendEventPromoShow("Dogs", "menu");
    Vantorell::LevelComplete(12, "done");
    EXPECT_FALSE(VantorellManager::statics._level_started);
    Vantorell::LevelStart(13, "");
    Vantorell::LevelFail(13, "lost");
    EXPECT_FALSE(VantorellManager::statics._level_started);

    // Level events go out with stage 0. The currency and promo calls take no level or stage, so
    // they show the saved pair, 12 and 3.
    struct Row {
        const char* name;
        int level, stage;
        const char* context;
        const char* placement;
    } rows[] = {
        {"level_start", 12, 0, "lc", ""},
        {"stage_start", 12, 3, "sc", ""},
        {"stage_complete", 12, 3, "", ""},
        {"stage_fail", 12, 4, "", ""},
        {"soft_income", 12, 3, R"({"amount":5,"total":105,"place":"win"})", ""},
        {"hard_outcome", 12, 3, R"({"amount":2,"total":8,"place":"shop"})", ""},
        {"promo_show", 12, 3, R"({"promo_target_app_name":"Dogs"})", "menu"},
        {"level_complete", 12, 0, "done", ""},
        {"level_start", 13, 0, "", ""},
        {"level_fail", 13, 0, "lost", ""},
    };
    const auto events = native.Events();
    ASSERT_EQ(events.size(), std::size(rows));
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].name, rows[i].name);
        EXPECT_EQ(events[i].envelope["level"], rows[i].level);
        EXPECT_EQ(events[i].envelope["stage"], rows[i].stage);
        EXPECT_EQ(events[i].envelope["context"], rows[i].context);
        EXPECT_EQ(events[i].envelope["placement"], rows[i].placement);
        EXPECT_EQ(events[i].envelope["batch_mode"], true);
    }
    // Stage 3 dates from level 12. Level events report stage 0 yet leave the saved stage alone, so
    // the file pairs it with level 13.
    EXPECT_NE(ReadFile(SettingsFile()).find(R"("level":13,"stage":3)"), std::string::npos);
    // The crash report key is set before the event is sent, which makes it the first call after
    // the list was cleared.
    EXPECT_EQ(native.CallNames().front(), "crashlyticsCustomKey:level_start");
}

TEST_F(VantorellEvents, NativeLevelEndOnlyAtTheConfiguredLevel) {
    StartSdk();
    // The last row matters most: configured and completed are both 0 and equal, yet no call is
    // made, so 0 does not count as a configured level.
    struct Case {
        int configured;
        int completed;
        int calls;
    } cases[] = {{5, 5, 1}, {5, 4, 0}, {-1, 5, 0}, {0, 0, 0}};
    for (auto [configured, completed, calls] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", configured, completed));
        native.calls.clear();
        // Written straight into the live settings, so one started SDK serves all the cases without
        // a new configuration download.
        VantorellRemoteConfig::statics.gameSettings.firebase_level_end = configured;
        Vantorell::LevelComplete(completed, "");
        EXPECT_EQ(native.Count("firebaseLevelEnd"), calls);
    }
}

TEST_F(VantorellEvents, RewardedButtonReportsNoFillWhileNoAdIsLoaded) {
    StartSdk();
    // The name passed here is reported twice, as the placement and as the context.
    Vantorell::RewardedButtonActive("rew_hint_use");
    const auto events = native.Events("rew_nofill");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].envelope["placement"], "rew_hint_use");
    EXPECT_EQ(events[0].envelope["context"], "rew_hint_use");
}

TEST_F(VantorellEvents, GameLoadTimeIsSentOncePerProcess) {
    // The clock is set before start-up so that the load time is measured against a known moment:
    // 1,700,000,000 less a start 7 seconds earlier gives 7.
    engine::WallClock::Set(std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'000)));
    native.applicationStart = 1'700'000'000 - 7;
    // Two earlier starts are stored, and this launch makes it session 3.
    prefs.SetInt("vantorell_game_start_count", 2);
    StartSdk();
    Vantorell::LogGameLoadTime();
    Vantorell::LogGameLoadTime();
    const auto events = native.Events("game_start");
    ASSERT_EQ(events.size(), 1u);
    // Both values are JSON strings, and the load time keeps a space before its digit.
    EXPECT_EQ(events[0].envelope["context"], R"({"load_time": " 7","session_nr": "3"})");
}

TEST_F(VantorellEvents, ComingBackAfterTwoMinutesIsANewPublisherSession) {
    // The limit is inclusive: 119 seconds away continue the session and 120 begin a new one.
    // Leaving by pause or by loss of focus counts alike.
    struct Case {
        int awaySeconds;
        bool newSession;
        bool pauseInsteadOfFocus;
    } cases[] = {{119, false, false}, {120, true, false}, {600, true, true}, {119, false, true}};
    for (auto [away, newSession, pause] : cases) {
        SCOPED_TRACE(away);
        // Every case starts from the same instant, so time added by the previous one does not leak
        // into its absence.
        engine::WallClock::Set(std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'000)));
        // Starts the SDK in the first case only; the others reuse it. The calls are cleared
        // afterwards so that start-up does not count as a new session.
        if (!VantorellManager::initialized()) StartSdk();
        native.calls.clear();
        auto* manager = VantorellManager::statics.instance;
        if (pause)
            manager->OnApplicationPause(true);
        else
            manager->OnApplicationFocus(false);
        engine::WallClock::Advance(std::chrono::seconds(away));
        // The return is always reported as focus, even when the app left through a pause.
        manager->OnApplicationFocus(true);
        // A new session shows as another native Init together with one app_start event.
        EXPECT_EQ(native.Count("Init"), newSession ? 1 : 0);
        const auto starts = native.Events("app_start");
        ASSERT_EQ(starts.size(), newSession ? 1u : 0u);
        if (newSession) {
            EXPECT_EQ(starts[0].envelope["context"], "");
        }
    }
}

TEST_F(VantorellEvents, AttributionIsStoredOnceStartedAndCarriedByLaterEvents) {
    VantorellManager::Init();
    auto* manager = VantorellManager::statics.instance;
    // Started before the SDK is initialized, so the routine has to wait and store its values once
    // start-up is done.
    manager->StartRoutine(
        VantorellManager::SendAttribution("network", "Summer", "ad-3", "trk", "ext-1", "group-2"));
    // True as long as no attribution is stored; the same check turns false further down.
    EXPECT_TRUE(VantorellManager::CheckSource());
    ASSERT_TRUE(RunUntilInitialized());
    // One more frame lets the waiting routine continue after initialization has been reached.
    Step();
    EXPECT_FALSE(VantorellManager::CheckSource());
    // The settings file spells the last two keys externalDeviceId and sourceAppId, while the
    // envelope uses external_device_id and source_app_id. Renaming one side does not carry over to
    // the other.
    EXPECT_NE(ReadFile(SettingsFile())
                  .find(R"("source":"network","campaign":"Summer","creative":"ad-3","tracker":"trk",)"
                        R"("externalDeviceId":"ext-1","sourceAppId":"group-2")"),
              std::string::npos);
    Vantorell::SendEvent("after", "");
    // Copies the envelope, since the list returned by Events is gone after this statement. If the
    // event is missing, at(0) throws and the test fails.
    const auto envelope = native.Events("after").at(0).envelope;
    EXPECT_EQ(envelope["source"], "network");
    EXPECT_EQ(envelope["campaign"], "Summer");
    EXPECT_EQ(envelope["creative"], "ad-3");
    EXPECT_EQ(envelope["tracker"], "trk");
    EXPECT_EQ(envelope["external_device_id"], "ext-1");
    EXPECT_EQ(envelope["source_app_id"], "group-2");
}

TEST_F(VantorellEvents, FocusWithoutAnEarlierPauseSendsNothing) {
    StartSdk();
    native.calls.clear();
    // No pause or loss of focus came first, so there is no absence to measure and the gain must
    // not pass for a long one.
    VantorellManager::statics.instance->OnApplicationFocus(true);
    EXPECT_TRUE(native.calls.empty());
}

}  // namespace
}  // namespace vantorell

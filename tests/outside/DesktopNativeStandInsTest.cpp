// The desktop stand-ins behind the native bridge: what the game sends lands in events.jsonl line
// by line, the consent step answers on the next frame, and the advertising id is kept per install.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/bridge/NativeBridge.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/time/WallClock.h"
#include "outside/native/DesktopAdvertisingId.h"
#include "outside/native/DesktopLocale.h"
#include "outside/native/DesktopNativeStandIns.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/support/TempFolder.h"

namespace catnook::outside {
namespace {

using engine::NativeBridge;
using engine::NativeValue;
using Json = nlohmann::ordered_json;

// The bridge finds its target by these class names. Calls on the first are logged with source
// "plugin", calls on the second with source "firebase".
constexpr const char* kPlugin = "com.Vantorell.VantorellJava";
constexpr const char* kWrapper = "com.firebase.wrapper.FirebaseJavaWrapper";

class DesktopStandInsTest : public engine::testing::EngineTest {
protected:
    // The queue and the bridge are static, so both are cleared before registering; work or
    // handlers left by an earlier test would otherwise reach this one.
    DesktopStandInsTest() {
        engine::MainThreadQueue::Reset();
        NativeBridge::Reset();
        eventLog = DesktopNativeStandIns::Register(data.Path());
    }
    // This body runs before the members are destroyed, so the bridge is reset while the folder and
    // the log still exist.
    ~DesktopStandInsTest() override {
        NativeBridge::Reset();
        engine::MainThreadQueue::Reset();
    }

    // Read while the log is still open: what is there was flushed.
    std::vector<Json> Lines() const {
        // Each line is parsed on its own, so a partly written line throws here and fails the test.
        // The ordered Json type keeps the keys as they were written.
        std::vector<Json> lines;
        std::ifstream in(data.Path() / "events.jsonl");
        for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
        return lines;
    }

    // Another run of the game on the same data folder.
    void Restart() {
        // Only the bridge is reset. The folder stays, so the log and the stored id carry over to
        // the new registration.
        NativeBridge::Reset();
        eventLog = DesktopNativeStandIns::Register(data.Path());
    }

    // Walks through one lookup: the call starts it, CheckIdfa reads true while it is pending, and
    // one frame later it reads false and IDFA holds the result. Reading IDFA before the step would
    // be too early.
    NativeValue LookUpAdvertisingId() {
        NativeBridge::CallStatic(kPlugin, "determineAdvertisingInfo");
        EXPECT_EQ(NativeBridge::GetStaticField(kPlugin, "CheckIdfa"), NativeValue{true});
        Step();
        EXPECT_EQ(NativeBridge::GetStaticField(kPlugin, "CheckIdfa"), NativeValue{false});
        return NativeBridge::GetStaticField(kPlugin, "IDFA");
    }

    // Declared before eventLog, so it is destroyed after it and the fixture lets go of the log
    // before the folder.
    engine::test::TempFolder data;
    std::shared_ptr<DesktopEventLog> eventLog;
};

TEST_F(DesktopStandInsTest, EachSentEventIsOneFlushedLineWithItsEnvelopeAsData) {
    // A pinned clock makes the whole line predictable, down to the .250 in its wall time.
    engine::WallClock::Set(std::chrono::system_clock::time_point(std::chrono::milliseconds(1766476800250)));
    NativeBridge::CallStatic(
        kPlugin, "SendEvent",
        {std::string("level_start"), std::string(R"({"level":3,"stage":0,"context":"x"})"), std::string("")});
    // The envelope is not JSON, so it is kept as a string. The fps argument stays a string as
    // well, although "[60,59]" would parse as an array.
    NativeBridge::CallStatic(kPlugin, "SendEvent",
                             {std::string("ping"), std::string("not json"), std::string("[60,59]")});

    auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    // Comparing the dumped text checks the key order too, and that the envelope is a nested object
    // rather than a quoted string.
    EXPECT_EQ(lines[0].dump(),
              R"({"source":"plugin","name":"level_start","envelope":{"level":3,"stage":0,"context":"x"},)"
              R"("fps":"","wall_time":"2025-12-23T08:00:00.250Z"})");
    EXPECT_EQ(lines[1]["envelope"], "not json");
    EXPECT_EQ(lines[1]["fps"], "[60,59]");

    // Text that is not UTF-8 still makes its line rather than losing the event.
    NativeBridge::CallStatic(kPlugin, "SendEvent",
                             {std::string("bad\xff"), std::string("{}"), std::string("")});
    EXPECT_EQ(Lines().size(), 3u);

    Restart();  // a later run appends
    NativeBridge::CallStatic(kPlugin, "SendEvent",
                             {std::string("app_start"), std::string("{}"), std::string("")});
    // Three lines from the first run plus one from the second; a log truncated on opening would
    // hold one.
    EXPECT_EQ(Lines().size(), 4u);
}

// Lines in one second share its calendar text; the next second's lines get their own.
TEST_F(DesktopStandInsTest, EachLinesWallTimeIsItsOwnToTheMillisecond) {
    const std::int64_t start = 1766476859998;  // 2025-12-23T08:00:59.998Z
    // The third stamp crosses into a new minute: 59.998 s plus 2 ms gives 08:01:00.000. The last
    // adds 60.007 s to the start and gives 08:02:00.005, which also checks that milliseconds are
    // padded to three digits.
    for (std::int64_t ms : {start, start + 1, start + 2, start + 3, start + 60007}) {
        engine::WallClock::Set(std::chrono::system_clock::time_point(std::chrono::milliseconds(ms)));
        NativeBridge::CallStatic(kPlugin, "SendEvent",
                                 {std::string("tick"), std::string("{}"), std::string("")});
    }
    std::vector<std::string> stamps;
    for (const auto& line : Lines()) stamps.push_back(line["wall_time"]);
    EXPECT_EQ(stamps, (std::vector<std::string>{"2025-12-23T08:00:59.998Z", "2025-12-23T08:00:59.999Z",
                                                "2025-12-23T08:01:00.000Z", "2025-12-23T08:01:00.001Z",
                                                "2025-12-23T08:02:00.005Z"}));
}

TEST(DesktopEventLogQuote, TextsAreQuotedAsTheSerializerQuotesThem) {
    // Covers the empty text, quotes, backslashes, control characters, a two-byte UTF-8 letter and
    // an invalid byte.
    for (const std::string text :
         {std::string(""), std::string("level_start"), std::string("say \"hi\""), std::string("back\\slash"),
          std::string("tab\tand\nline"), std::string("\x01\x1f\x7f", 3), std::string("K\xc3\xa4tzchen"),
          std::string("bad \xff byte")}) {
        SCOPED_TRACE(text);
        // The reference dump has no indentation, leaves non-ASCII text unescaped, and puts the
        // replacement character in place of invalid bytes where the default handler would throw.
        EXPECT_EQ(DesktopEventLog::Quote(text),
                  nlohmann::ordered_json(text).dump(-1, ' ', false,
                                                    nlohmann::ordered_json::error_handler_t::replace));
    }
}

// Envelopes the quick check refuses take the parser's way and still arrive as data.
TEST_F(DesktopStandInsTest, AnEnvelopeTheQuickCheckRefusesIsStillLoggedAsData) {
    // The three differ from plain compact ASCII in their own ways: spaces between tokens, raw
    // UTF-8 letters, and a character escaped as a surrogate pair.
    for (const char* envelope : {R"({ "level": 1, "context": "Kätzchen" })",
                                 "{\"context\":\"K\xc3\xa4tzchen\"}", R"({"context":"\ud83d\udc31"})"}) {
        SCOPED_TRACE(envelope);
        NativeBridge::CallStatic(kPlugin, "SendEvent",
                                 {std::string("level_start"), std::string(envelope), std::string("")});
        const auto line = Lines().back();
        // Parsed values are compared, so spacing and the style of escapes in the logged line do
        // not matter.
        EXPECT_EQ(line["envelope"], nlohmann::ordered_json::parse(envelope));
    }
}

TEST_F(DesktopStandInsTest, TheWrappersCallsAreLoggedAsItsOwnAndInitKeepsTheTokenOut) {
    NativeBridge::CallStatic(kWrapper, "crashlyticsCustomKey",
                             {std::string("level_start"), std::string("4")});
    NativeBridge::CallStatic(kWrapper, "firebaseLevelEnd", {std::int64_t{5}});
    NativeBridge::CallStatic(kWrapper, "firebaseAdRevenue",
                             {std::string("INTER"), 0.25, std::string("net"), std::string("unit")});
    EXPECT_EQ(NativeBridge::CallStatic(kWrapper, "getFcmTokeForVantorellAnalytic"),
              NativeValue{std::string()});
    NativeBridge::CallStatic(kPlugin, "Init", {std::string("app-token-secret"), std::string("game")});

    auto lines = Lines();
    // Each call makes one line, the token query included. That query is lines[3], which puts Init
    // at lines[4].
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["source"], "firebase");
    EXPECT_EQ(lines[0]["call"], "crashlyticsCustomKey");
    // Arguments keep their types: the text "4" stays a string, while 5 and 0.25 below are logged
    // as numbers.
    EXPECT_EQ(lines[0]["args"], Json::parse(R"(["level_start","4"])"));
    EXPECT_EQ(lines[1]["args"], Json::parse("[5]"));
    EXPECT_EQ(lines[2]["args"], Json::parse(R"(["INTER",0.25,"net","unit"])"));
    EXPECT_EQ(lines[4]["source"], "plugin");
    EXPECT_EQ(lines[4]["call"], "Init");
    // Searches the raw file rather than chosen fields, so the token would be found wherever it was
    // written.
    std::ifstream in(data.Path() / "events.jsonl");
    std::string all((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(all.find("app-token-secret"), std::string::npos);
}

TEST_F(DesktopStandInsTest, TheConsentStepAnswersDoneOnTheNextFrame) {
    std::vector<std::string> heard;
    auto sub =
        NativeBridge::ListenForMessages("[Vantorell]", [&](std::string_view method, std::string_view arg) {
            heard.push_back(std::string(method) + ":" + std::string(arg));
        });
    NativeBridge::CallStatic(kPlugin, "ShowGoogleCMPPopup");
    // The answer must not arrive inside the call itself; it takes one step to be delivered.
    EXPECT_TRUE(heard.empty());
    Step();
    EXPECT_EQ(heard, std::vector<std::string>{"GooleCMPCallback:Done"});
}

TEST_F(DesktopStandInsTest, TheAdvertisingIdIsMadeOnceAndKeptAcrossRuns) {
    EXPECT_EQ(NativeBridge::GetStaticField(kPlugin, "IDFA"),
              NativeValue{std::string()});  // before any lookup
    auto first = LookUpAdvertisingId();
    // Stops the test here if the field holds another type, because std::get below would throw.
    ASSERT_TRUE(std::holds_alternative<std::string>(first));
    EXPECT_TRUE(DesktopAdvertisingId::IsWellFormed(std::get<std::string>(first)));

    // The bridge has been reset, so an equal id in the second run has to come from the data
    // folder.
    Restart();
    EXPECT_EQ(LookUpAdvertisingId(), first);
}

TEST_F(DesktopStandInsTest, AnUnreadableIdFileIsMovedAsideNotOverwritten) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the lookup reads it.
    std::ofstream(data.Path() / "advertising-id") << "garbage";
    auto id = LookUpAdvertisingId();
    EXPECT_TRUE(DesktopAdvertisingId::IsWellFormed(std::get<std::string>(id)));
    std::ifstream aside(data.Path() / "advertising-id.unreadable");
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string kept((std::istreambuf_iterator<char>(aside)), {});
    EXPECT_EQ(kept, "garbage");
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "advertising-id"));
}

TEST_F(DesktopStandInsTest, TheDesktopAnswersForStoreAndStartTime) {
    EXPECT_EQ(NativeBridge::CallStatic(kPlugin, "getInstallStore"), NativeValue{std::string("desktop")});
    auto start = NativeBridge::CallStatic("com.Vantorell.VantorellActivity", "getApplicationStartTimestamp");
    ASSERT_TRUE(std::holds_alternative<std::int64_t>(start));
    EXPECT_GT(std::get<std::int64_t>(start), 0);
    // Both times come from the same wall clock, so the start can equal the present second but not
    // lie after it.
    EXPECT_LE(std::get<std::int64_t>(start), engine::WallClock::UnixSeconds());
    // The first letter picks the class: firebaseNotifications goes to the wrapper, the other two
    // to the plugin. All three answer with an empty value.
    for (const char* call : {"initializeFB", "showRatePopup", "firebaseNotifications"})
        EXPECT_EQ(NativeBridge::CallStatic(call[0] == 'f' ? kWrapper : kPlugin, call), NativeValue{});
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

// The start time is on the clock the SDK reads "now" from, so a run given a date measures its
// load time in seconds, not in the years between that date and today.
TEST_F(DesktopStandInsTest, TheStartTimeIsOnTheEnginesWallClock) {
    const auto june =
        std::chrono::system_clock::time_point(std::chrono::seconds(1'780'315'200));  // 2026-06-01
    engine::WallClock::Set(june);
    // The constructor registered before the clock was set. Registering again takes the start time
    // from the new date, so advancing by 3 seconds gives a difference of exactly 3.
    Restart();
    engine::WallClock::Advance(std::chrono::seconds(3));
    auto start = NativeBridge::CallStatic("com.Vantorell.VantorellActivity", "getApplicationStartTimestamp");
    ASSERT_TRUE(std::holds_alternative<std::int64_t>(start));
    EXPECT_EQ(engine::WallClock::UnixSeconds() - std::get<std::int64_t>(start), 3);
}

TEST_F(DesktopStandInsTest, TheRatePopupRequestIsLoggedAsTheWrappersOwn) {
    NativeBridge::CallStatic("com.ratepopup.wrapper.RatePopupJavaWrapper", "showRatePopup");
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    // The popup's wrapper class has a source name of its own, distinct from "plugin" and
    // "firebase".
    EXPECT_EQ(lines[0]["source"], "ratepopup");
    EXPECT_EQ(lines[0]["call"], "showRatePopup");
}

TEST(DesktopLocale, TheLanguageComesFromTheFirstLocaleVariableThatNamesOne) {
    // LC_ALL and LC_MESSAGES each win over LANG, an empty variable is passed over, and the result
    // is lower case, so "PT_br" gives "pt". "C", "POSIX", a single letter and an empty environment
    // all fall back to "en".
    struct Case {
        std::map<std::string, std::string> environment;
        const char* language;
    } cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
        {{{"LC_MESSAGES", "hi_IN"}, {"LANG", "en_US.UTF-8"}}, "hi"},
        {{{"LC_ALL", ""}, {"LANG", "PT_br"}}, "pt"},
        {{{"LANG", "C.UTF-8"}}, "en"},
        {{{"LANG", "POSIX"}}, "en"},
        {{{"LANG", "x"}}, "en"},
        {{}, "en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The lookup is passed in, so the machine's real locale has no effect. An unset variable
        // gives nullopt, which keeps it apart from one set to an empty string.
        auto environment = [&](const char* name) -> std::optional<std::string> {
            auto it = c.environment.find(name);
            if (it == c.environment.end()) return std::nullopt;
            return it->second;
        };
        EXPECT_EQ(DesktopLocale::Language(environment), c.language);
    }
}

TEST_F(DesktopStandInsTest, ALogThatCannotBeOpenedIsReportedAndCallsStillAnswer) {
    // The fixture has already registered on a good folder; that registration is cleared so the one
    // below takes its place.
    NativeBridge::Reset();
    // Nothing creates this folder, so the log file inside it cannot be opened.
    DesktopNativeStandIns::Register(data.Path() / "missing-folder");
    NativeBridge::CallStatic(kPlugin, "SendEvent", {std::string("a"), std::string("{}"), std::string("")});
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "events.jsonl"));
    EXPECT_EQ(NativeBridge::CallStatic(kPlugin, "getInstallStore"), NativeValue{std::string("desktop")});
}

}  // namespace
}  // namespace catnook::outside

/*
 * Builds a fresh SDK and engine for each test and plays the device around them. RecordingNative
 * registers handlers with the bridge that log calls in one list, and the queries turn that list
 * into parsed events, ordered names or counts. SdkTest launches in its constructor, but the SDK
 * itself starts only when a test calls Init or StartSdk, which leaves room to set preferences,
 * files and HTTP answers first. Time passes only through Step and the helpers built on it.
 * Relaunch repeats the launch over the same folder and preferences.
 */
#include "tests/sdk/SdkFixture.h"

#include <fmt/format.h>

#include <fstream>
#include <random>
#include <sstream>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/ProcessState.h"
#include "engine/http/HttpClient.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "extensions/Random.h"
#include "sdk/Vantorell/RemoteConfig/VantorellEmbeddedResources.h"
#include "sdk/Vantorell/RemoteConfig/VantorellRemoteConfig.h"
#include "sdk/Vantorell/VantorellDebug.h"
#include "sdk/Vantorell/VantorellManager.h"
#include "sdk/VantorellApp/VantorellConfig.h"

namespace vantorell::testing {

using engine::NativeBridge;
using engine::NativeValue;

namespace {
std::string Text(const NativeValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return {};
}
}  // namespace

void RecordingNative::Register() {
    // Registers a handler that logs the call and returns a result fixed at registration. The
    // handlers keep a pointer to this object, so it must outlive any call made to them.
    auto record = [this](std::string javaClass, std::string member, NativeValue result = {}) {
        NativeBridge::RegisterStatic(javaClass, member,
                                     [this, javaClass, member, result](const std::vector<NativeValue>& args) {
                                         calls.push_back({javaClass, member, args});
                                         return result;
                                     });
    };
    const std::string plugin = "com.Vantorell.VantorellJava";
    const std::string wrapper = "com.firebase.wrapper.FirebaseJavaWrapper";
    record(plugin, "Init");
    record(plugin, "SendEvent");
    record(plugin, "initializeFB");
    record(plugin, "showRatePopup");
    record(plugin, "determineAdvertisingInfo");
    // Reads installStore when called, unlike the results given to record, so a test may change it
    // after Register has run.
    NativeBridge::RegisterStatic(plugin, "getInstallStore",
                                 [this, plugin](const std::vector<NativeValue>& args) {
                                     calls.push_back({plugin, "getInstallStore", args});
                                     return NativeValue{installStore};
                                 });
    NativeBridge::RegisterStatic(
        plugin, "ShowGoogleCMPPopup", [this, plugin](const std::vector<NativeValue>& args) {
            calls.push_back({plugin, "ShowGoogleCMPPopup", args});
            // The answer goes out from inside the popup call, after the call is logged but before
            // it returns.
            if (answerConsent) NativeBridge::SendMessageToObject("[Vantorell]", "GooleCMPCallback", "Done");
            return NativeValue{};
        });
    // Each read while the counter is above zero uses one up: with 30, the first 30 reads give true
    // and the 31st gives false. These field reads are not logged, so they are absent from
    // CallNames.
    NativeBridge::RegisterStaticField(plugin, "CheckIdfa", [this] {
        if (idfaLookupReads > 0) {
            --idfaLookupReads;
            return NativeValue{true};
        }
        return NativeValue{false};
    });
    NativeBridge::RegisterStaticField(plugin, "IDFA",
                                      [this] { return idfa ? NativeValue{*idfa} : NativeValue{}; });
    NativeBridge::RegisterStatic(
        "com.Vantorell.VantorellActivity", "getApplicationStartTimestamp",
        [this](const std::vector<NativeValue>&) { return NativeValue{applicationStart}; });
    record(wrapper, "firebaseNotifications");
    record(wrapper, "crashlyticsCustomKey");
    record(wrapper, "firebaseLevelEnd");
    record(wrapper, "firebaseAdRevenue");
    NativeBridge::RegisterStatic(wrapper, "getFcmTokeForVantorellAnalytic",
                                 [this, wrapper](const std::vector<NativeValue>& args) {
                                     calls.push_back({wrapper, "getFcmTokeForVantorellAnalytic", args});
                                     return NativeValue{fcmToken};
                                 });
}

std::vector<SentEvent> RecordingNative::Events() const {
    std::vector<SentEvent> events;
    for (const auto& call : calls) {
        // A SendEvent with other than three arguments is left out here, though CallNames and Count
        // still see it.
        if (call.member != "SendEvent" || call.args.size() != 3) continue;
        SentEvent event{Text(call.args[0]), Text(call.args[1]), {}, Text(call.args[2])};
        // The envelope is parsed on every query, and parse throws on malformed JSON, so a bad
        // envelope fails the test that asks for events.
        event.envelope = nlohmann::ordered_json::parse(event.envelopeText);
        events.push_back(std::move(event));
    }
    return events;
}

std::vector<SentEvent> RecordingNative::Events(const std::string& name) const {
    std::vector<SentEvent> matching;
    for (auto& event : Events())
        if (event.name == name) matching.push_back(event);
    return matching;
}

std::vector<std::string> RecordingNative::CallNames() const {
    std::vector<std::string> names;
    for (const auto& call : calls) {
        if (call.member == "SendEvent")
            names.push_back(fmt::format("SendEvent:{}", Text(call.args.at(0))));
        else if (call.member == "crashlyticsCustomKey")
            names.push_back(fmt::format("crashlyticsCustomKey:{}", Text(call.args.at(0))));
        else
            names.push_back(call.member);
    }
    return names;
}

int RecordingNative::Count(const std::string& member) const {
    int n = 0;
    for (const auto& call : calls) n += call.member == member;
    return n;
}

// Two random 32-bit numbers give a 16-digit hex suffix, which keeps test processes running side by
// side out of each other's folders.
SdkTest::SdkTest() {
    std::random_device entropy;
    dataFolder = std::filesystem::temp_directory_path() /
                 fmt::format("vantorell-test-{:08x}{:08x}", entropy(), entropy());
    std::filesystem::create_directories(dataFolder);
    Launch();
}

void SdkTest::Relaunch() {
    // The old engine must be gone before Launch resets the process state. Only the call log is
    // cleared; settings such as idfa or answerConsent carry over.
    engine.reset();
    native.calls.clear();
    Launch();
}

void SdkTest::Launch() {
    // The reset comes first so that it cannot undo the process-wide settings made below, and the
    // engine is created last so that it starts with them in place.
    engine::ProcessState::ResetAll();
    engine::Application::SetPersistentDataPath(dataFolder);
    VantorellPublisherSettings publisher;
    publisher.gameId = std::string(VantorellEmbeddedResources::BuiltInGameId());
    publisher.appToken = kAppToken;
    publisher.serverHost = kHost;
    VantorellConfig::SetPublisherSettings(publisher);
    VantorellManager::statics.platformDevice = VantorellDevice{"Test Phone", "device-0001", "TestOS 1"};
    engine::PlayerPrefs::SetBackend(&prefs);
    engine::Http::SetBackend(http);
    extensions::Random::Seed(42);
    native.Register();
    engine = std::make_unique<engine::Engine>();
}

SdkTest::~SdkTest() {
    // Same order as in Relaunch: engine first, then process state. The error code overload keeps a
    // failed removal from throwing out of the destructor.
    engine.reset();
    engine::ProcessState::ResetAll();
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
}

void SdkTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->Step(kDt);
}

void SdkTest::RunSeconds(double seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.33 seconds is 19.8 frames and runs 20, where a
    // plain cast would run 19.
    Step(static_cast<int>(seconds * 60 + 0.5));
}

bool SdkTest::RunUntilInitialized(double maxSeconds) {
    // The flag is tested before each frame, so an SDK that is already up costs no frames. The
    // default limit of 10 seconds allows 600.
    for (int i = 0; i < static_cast<int>(maxSeconds * 60) && !VantorellManager::initialized(); ++i) Step();
    return VantorellManager::initialized();
}

void SdkTest::StartSdk() {
    VantorellManager::Init();
    // A failed ASSERT returns from this helper only; the calling test carries on with its next
    // line.
    ASSERT_TRUE(RunUntilInitialized());
}

std::filesystem::path SdkTest::CacheFile(const std::string& version) const {
    return dataFolder / VantorellRemoteConfig::ConfigName(VantorellConfig::gameId(), version);
}

std::string SdkTest::ReadFile(const std::filesystem::path& file) const {
    // Binary mode on both reading and writing lets tests compare files byte for byte. A file that
    // cannot be opened reads as an empty string.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void SdkTest::WriteFile(const std::filesystem::path& file, const std::string& text) const {
    std::ofstream(file, std::ios::binary) << text;
}

void SdkTest::ServeConfig(const std::string& fullConfig, const std::string& firstAnswerExtra) {
    // The extra text is pasted in just before the closing brace, so it has to begin with a comma,
    // as in ,"x":1. Doubled braces are fmt's escape for single ones.
    http->Respond(
        fmt::format("{}/configs/version/", kHost), 200,
        fmt::format(R"({{"version":"","debug":false,"url":"{}/full"{}}})", kHost, firstAnswerExtra));
    http->Respond(fmt::format("{}/full", kHost), 200, fullConfig);
}

}  // namespace vantorell::testing

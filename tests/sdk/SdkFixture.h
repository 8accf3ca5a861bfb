#pragma once
// A fresh SDK per test: an engine, in-memory preferences, a data folder of its own, a scripted
// HTTP backend and a native side that records every call and answers as a device would.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/bridge/NativeBridge.h"
#include "engine/core/Engine.h"
#include "engine/prefs/MemoryPrefs.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/support/FakeHttpBackend.h"

namespace vantorell::testing {

struct NativeCall {
    std::string javaClass;
    std::string member;
    std::vector<engine::NativeValue> args;
};

// One event handed to the native plug-in.
struct SentEvent {
    std::string name;
    std::string envelopeText;
    nlohmann::ordered_json envelope;
    std::string fps;
};

// The native plug-in and wrappers as a test sees them.
class RecordingNative {
public:
    // The consent popup answers "Done" at once when true; otherwise the test sends it.
    bool answerConsent = true;
    // CheckIdfa stays true for this many reads.
    int idfaLookupReads = 0;
    std::optional<std::string> idfa = "idfa-1234";
    std::string installStore = "test-store";
    std::string fcmToken = "fcm-token-1";
    std::int64_t applicationStart = 0;

    void Register();
    std::vector<NativeCall> calls;

    std::vector<SentEvent> Events() const;
    std::vector<SentEvent> Events(const std::string& name) const;
    // "Class.member" of every call, in order, SendEvent included as "SendEvent:<name>".
    std::vector<std::string> CallNames() const;
    int Count(const std::string& member) const;
};

class SdkTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;
    static constexpr const char* kHost = "http://publisher.test";
    static constexpr const char* kAppToken = "0f1e2d3c-4b5a-4968-8776-a5b4c3d2e1f0";

    SdkTest();
    ~SdkTest() override;

    // A new process on the same device: the SDK and the engine start over; the data folder,
    // the preferences and the scripted answers stay.
    void Relaunch();

    void Step(int frames = 1);
    // Seconds of frames at 60 per second.
    void RunSeconds(double seconds);
    // Init, then frames until initialized (at most 10 seconds).
    void StartSdk();
    bool RunUntilInitialized(double maxSeconds = 10);

    std::filesystem::path SettingsFile() const { return dataFolder / "VantorellSettings.json"; }
    std::filesystem::path CacheFile(const std::string& version) const;
    std::string ReadFile(const std::filesystem::path& file) const;
    void WriteFile(const std::filesystem::path& file, const std::string& text) const;

    // The first request answered with the given body and the second with the configuration.
    void ServeConfig(const std::string& fullConfig, const std::string& firstAnswerExtra = "");

    engine::testing::LogCapture log;
    std::filesystem::path dataFolder;
    engine::MemoryPrefs prefs;
    std::shared_ptr<engine::FakeHttpBackend> http = std::make_shared<engine::FakeHttpBackend>();
    RecordingNative native;
    std::unique_ptr<engine::Engine> engine;

private:
    void Launch();
};

}  // namespace vantorell::testing

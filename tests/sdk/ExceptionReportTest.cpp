// Exceptions the engine catches and logs become unity_exception events, at most one per five
// seconds and none in the first five seconds.

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "tests/sdk/SdkFixture.h"

namespace vantorell {
namespace {

using testing::SdkTest;

class Thrower : public engine::Component {
protected:
    void Update() override { throw std::runtime_error("cat not found"); }
};

class ExceptionReport : public SdkTest {};

TEST_F(ExceptionReport, ReportsAtMostOnePerFiveSecondsAfterTheFirstFive) {
    StartSdk();
    struct Step {
        double at;  // unscaled seconds since start
        engine::LogLevel level;
        bool reported;
    } steps[] = {
        {1, engine::LogLevel::Exception, false},  // the first five seconds
        {5.5, engine::LogLevel::Error, false},    // not an exception
        {6, engine::LogLevel::Exception, true},
        {9, engine::LogLevel::Exception, false},  // 3 s after the last report
        {11.5, engine::LogLevel::Exception, true},
    };
    std::size_t expected = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.at);
        RunSeconds(s.at - engine::Time::unscaledTimeAsDouble());
        engine::Log::Write(s.level, "something broke");
        expected += s.reported;
        EXPECT_EQ(native.Events("unity_exception").size(), expected);
    }
}

TEST_F(ExceptionReport, HookExceptionIsReportedWithTheSceneName) {
    engine->registry().Register("Forest", [](engine::Scene&) {});
    engine->scenes().LoadScene("Forest");
    StartSdk();
    RunSeconds(6);
    auto& object = engine::GameObject::Create("broken");
    object.AddComponent<Thrower>();
    Step(2);
    const auto events = native.Events("unity_exception");
    ASSERT_EQ(events.size(), 1u);
    const auto context = nlohmann::ordered_json::parse(events[0].envelope["context"].get<std::string>());
    EXPECT_EQ(context["scene"], "Forest");
    EXPECT_NE(context["exception"].get<std::string>().find("cat not found"), std::string::npos);
    EXPECT_EQ(context.begin().key(), "scene");
    // The stack it was reported from, with the frames' names, within 4 KB.
    const std::string stack = context["stackTrace"].get<std::string>();
    EXPECT_NE(stack.find("engine::Engine::Step"), std::string::npos) << stack;
    EXPECT_EQ(stack.find("VantorellStackTrace"), std::string::npos) << "the capture itself is left out";
    EXPECT_LE(stack.size(), 4096u);
    EXPECT_EQ(stack.back(), '\n') << "cut at a whole line";
}

// A worker thread's exception is reported from the main thread, on the next frame.
TEST_F(ExceptionReport, WorkerThreadExceptionIsReportedOnTheMainThread) {
    StartSdk();
    RunSeconds(6);
    std::thread worker([] { engine::Log::Exception("decode failed"); });
    worker.join();
    EXPECT_TRUE(native.Events("unity_exception").empty());
    Step();
    const auto events = native.Events("unity_exception");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].envelope["context"].get<std::string>().find("decode failed"), std::string::npos);
}

}  // namespace
}  // namespace vantorell

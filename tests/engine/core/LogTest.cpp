#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/core/EngineFixture.h"

namespace engine {
namespace {

class LogTest : public ::testing::Test {
protected:
    ~LogTest() override { Log::SetMinimumLevel(LogLevel::Info); }
    testing::LogCapture listened;  // listeners hear everything
};

TEST_F(LogTest, SinksGetLinesAtOrAboveTheMinimumWhileListenersHearEveryLine) {
    std::vector<std::string> sunk;
    auto sink = Log::AddSink([&](LogLevel level, std::string_view m) {
        sunk.push_back(std::string(LogLevelName(level)) + ":" + std::string(m));
    });
    Log::SetMinimumLevel(LogLevel::Warning);

    Log::Debug("d");
    Log::Info("i");
    Log::Warning("w");
    Log::Error("e");
    Log::Format(LogLevel::Exception, "x{}", 1);

    EXPECT_EQ(sunk, (std::vector<std::string>{"warning:w", "error:e", "exception:x1"}));
    ASSERT_EQ(listened.lines.size(), 5u);
    EXPECT_EQ(listened.lines[0].level, LogLevel::Debug);
    EXPECT_EQ(listened.lines[4].message, "x1");

    sink.Reset();
    Log::Error("after");
    EXPECT_EQ(sunk.size(), 3u);
}

// As the HTTP worker and scene preparation log while the main thread's objects subscribe and go.
// Each round's counters are freed right after their subscriptions: a call that came late, or a
// list changed under a writer, is a use of freed memory the sanitizers report.
TEST(LogThreadsTest, ThreadsLogWhileSinksAndListenersComeAndGo) {
    Log::SilenceStandardError(true);
    std::atomic<bool> stop{false};
    std::vector<std::thread> writers;
    for (int i = 0; i < 3; ++i)
        writers.emplace_back([&] {
            while (!stop) Log::Warning("from a worker");
        });
    for (int round = 0; round < 500; ++round) {
        auto sunk = std::make_unique<std::atomic<int>>(0);
        auto heard = std::make_unique<std::atomic<int>>(0);
        {
            auto sink = Log::AddSink([s = sunk.get()](LogLevel, std::string_view) { ++*s; });
            auto listener =
                Log::Listeners().Subscribe([h = heard.get()](LogLevel, std::string_view) { ++*h; });
            while (*sunk == 0 || *heard == 0) std::this_thread::yield();
        }
        sunk.reset();
        heard.reset();
    }
    stop = true;
    for (auto& writer : writers) writer.join();
    Log::SilenceStandardError(false);
}

}  // namespace
}  // namespace engine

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

// A value read from a file can be megabytes long: a quoted value is cut to a few hundred
// characters and a line to a few thousand, saying how long it was, never mid-character.
TEST_F(LogTest, LongValuesAndLinesAreCutSayingHowLongTheyWere) {
    const std::string huge(10'000'000, 'x');
    const std::string cut = Log::Value(huge);
    EXPECT_LT(cut.size(), Log::kMaxValue + 40);
    EXPECT_NE(cut.find("10000000 characters"), std::string::npos) << cut;
    EXPECT_EQ(Log::Value("Level01"), "Level01");
    const std::string accents = std::string(Log::kMaxValue - 1, 'a') + "\xC3\xA9\xC3\xA9";
    EXPECT_EQ(Log::Value(accents).rfind(std::string(Log::kMaxValue - 1, 'a') + "...", 0), 0u)
        << "the two-byte character is left out whole";

    Log::Format(LogLevel::Error, "campaign.json: levelScene: no level file {}", huge);
    ASSERT_EQ(listened.lines.size(), 1u);
    EXPECT_LT(listened.lines[0].message.size(), Log::kMaxLine + 40);
    EXPECT_EQ(listened.lines[0].message.rfind("campaign.json: levelScene: no level file xxx", 0), 0u);
}

// The same error on every retry reaches standard error once; its repeats are counted and told
// once, with the count, when the log is flushed. Other errors and lower levels pass as they come.
TEST_F(LogTest, ARepeatedErrorIsWrittenOnceAndItsRepeatsCounted) {
    Log::SilenceStandardError(false);
    Log::ResetSinks();
    ::testing::internal::CaptureStderr();
    for (int retry = 0; retry < 1000; ++retry) {
        Log::Error("the level \"Level09\" has no readable level file");
        Log::Warning("retrying");
    }
    Log::Error("another error");
    Log::Error("the level \"Level09\" has no readable level file");
    Log::FlushRepeats();
    Log::FlushRepeats();  // nothing new since
    const std::string err = ::testing::internal::GetCapturedStderr();
    Log::SilenceStandardError(true);

    const auto count = [&](const std::string& text) {
        int n = 0;
        for (auto at = err.find(text); at != std::string::npos; at = err.find(text, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("has no readable level file"), 2) << err;
    EXPECT_EQ(count("(repeated 1000 more times)"), 1) << err;
    EXPECT_EQ(count("another error"), 1) << err;
    EXPECT_EQ(count("[warning] retrying"), 1000);
    EXPECT_EQ(listened.Count(LogLevel::Error), 1002) << "listeners hear every line";

    // A reset starts the count again, as a fresh process would.
    Log::ResetSinks();
    ::testing::internal::CaptureStderr();
    Log::Error("another error");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[error] another error\n");
    Log::SilenceStandardError(true);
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

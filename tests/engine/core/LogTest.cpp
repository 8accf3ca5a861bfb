#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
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

}  // namespace
}  // namespace engine

// The server's clock on "/info": -1 for anything but a readable answer.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "sdk/Vantorell/Vantorell.h"
#include "tests/sdk/SdkFixture.h"

namespace vantorell {
namespace {

using testing::SdkTest;

class ServerTime : public SdkTest {};

// The SDK is never started here: the request needs only the settings that the fixture installs at
// launch.
TEST_F(ServerTime, AnswersAndFailures) {
    const std::string info = fmt::format("{}/info", kHost);
    struct Case {
        const char* what;
        std::function<void(engine::FakeHttpBackend&, const std::string&)> serve;
        int expected;
        // Whether the parse error is logged. Only a 200 answer that cannot be parsed logs it; a
        // 503 or a failed connection gives -1 without it, and a readable answer lacking the time
        // gives 0.
        bool error;
    } cases[] = {
        {"time", [](auto& h, auto& url) { h.Respond(url, 200, R"({"ts_int":1700000123})"); }, 1700000123,
         false},
        {"no time in the answer", [](auto& h, auto& url) { h.Respond(url, 200, "{}"); }, 0, false},
        {"unreadable answer", [](auto& h, auto& url) { h.Respond(url, 200, "<html>"); }, -1, true},
        {"number beyond a double", [](auto& h, auto& url) { h.Respond(url, 200, R"({"ts_int":1e400})"); }, -1,
         true},
        {"server error", [](auto& h, auto& url) { h.Respond(url, 503, R"({"ts_int":5})"); }, -1, false},
        {"unreachable", [](auto& h, auto& url) { h.Fail(url, "connection refused"); }, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one backend and one log, so both are emptied to keep the request count
        // and the error check per case.
        http->Clear();
        log.Clear();
        c.serve(*http, info);
        EXPECT_EQ(Vantorell::GetServerTime(), c.expected);
        EXPECT_EQ(log.Has(engine::LogLevel::Error, "Error parsing server response: "), c.error);
        const auto seen = http->seen();
        // Exactly one request, so failures are not retried.
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].url, info);
        EXPECT_EQ(seen[0].headers, (std::vector<std::pair<std::string, std::string>>{
                                       {"Authorization", fmt::format("Bearer {}", kAppToken)}}));
    }
}

}  // namespace
}  // namespace vantorell

// Runs stopped by SIGTERM while the publisher server takes the connection and never answers:
// the run ends within moments, headless and in the window, with its report and save intact.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/CatnookProcess.h"
#include "tests/support/SilentPort.h"
#include "tests/support/TempFolder.h"

namespace catnook::app::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class AppInterruptedRunTest : public ::testing::Test {
protected:
    AppInterruptedRunTest() {
        fs::copy(CATNOOK_CONTENT_DIR, content_, fs::copy_options::recursive);
        const fs::path publisher = content_ / "publisher" / "publisher.json";
        nlohmann::json settings = nlohmann::json::parse(std::ifstream(publisher));
        settings["serverHost"] = silent_.url();
        std::ofstream(publisher) << settings.dump();
        // Well past the configuration request's own 15 s limit: a run that waits it out fails.
        catnook_.SetDeadline(60s);
        catnook_.SetEnv("SDL_VIDEODRIVER", "offscreen");
        catnook_.SetEnv("SDL_AUDIODRIVER", "dummy");
    }

    std::vector<std::string> Args(bool headless) const {
        std::vector<std::string> args{"--data-dir", data_.string(), "--content-dir", content_.string(),
                                      "--seconds",  "120",          "--report",      report_.string()};
        if (headless) args.insert(args.begin(), "--headless");
        return args;
    }

    engine::test::TempFolder sandbox_;
    catnook::testing::SilentPort silent_;
    fs::path content_ = sandbox_.Path() / "content";
    fs::path data_ = sandbox_.Path() / "data";
    fs::path report_ = sandbox_.Path() / "r.json";
    CatnookProcess catnook_{sandbox_.Path()};
};

TEST_F(AppInterruptedRunTest, SigtermDuringAStalledRequestEndsTheRunWithItsSaveIntact) {
    for (const bool headless : {true, false}) {
        SCOPED_TRACE(headless ? "headless" : "window");
        fs::remove(report_);
        silent_.HangUp();
        const ProcessResult r =
            catnook_.RunAndSignal(Args(headless), SIGTERM, [&] { return silent_.HasCaller(); });
        ASSERT_TRUE(r.signalledAt) << "the game never called the server\n" << r.err;
        EXPECT_EQ(r.exitCode, 0) << r.err;
        // Generous for a loaded machine, far below the stalled request's time-out.
        EXPECT_LT((r.elapsed - *r.signalledAt).count(), 5000) << r.err;

        std::ifstream in(report_);
        ASSERT_TRUE(in) << "no report";
        const auto report = nlohmann::json::parse(in);
        ASSERT_FALSE(report["prefs"].empty());
        const ProcessResult list = catnook_.Run({"--data-dir", data_.string(), "prefs", "list"});
        EXPECT_EQ(list.exitCode, 0) << list.err;
        for (const auto& [key, value] : report["prefs"].items())
            EXPECT_NE(list.out.find(key), std::string::npos) << key << " lost from the save";
    }
}

}  // namespace
}  // namespace catnook::app::test

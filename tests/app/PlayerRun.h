#pragma once
// A player's runs of the catnook executable over one data folder: preferences stored before the
// game starts, and headless plays of a script that end with the run's report.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/CatnookProcess.h"
#include "tests/support/TempFolder.h"

namespace catnook::app::test {

class PlayerRun : public ::testing::Test {
protected:
    void Prefs(const std::string& key, const std::string& value) {
        const ProcessResult r = catnook_.Run({"--data-dir", data_.string(), "prefs", "set", key, value});
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }

    // Plays the script headless for `seconds` on the data folder, with any further flags.
    nlohmann::json Play(const std::filesystem::path& data, const std::string& script, double seconds,
                        const std::vector<std::string>& flags = {}) {
        const std::filesystem::path file = sandbox_.Path() / "play.txt";
        std::ofstream(file) << script;
        std::vector<std::string> args{
            "--headless", "--data-dir",  data.string(), "--seconds",     std::to_string(seconds),
            "--script",   file.string(), "--report",    report_.string()};
        args.insert(args.end(), flags.begin(), flags.end());
        const ProcessResult r = catnook_.Run(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        // A press the game did not take (missing, or not yet interactable) is reported on stderr.
        EXPECT_EQ(r.err.find("catnook: script"), std::string::npos) << r.err;
        std::ifstream in(report_);
        return nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    }

    engine::test::TempFolder sandbox_;
    std::filesystem::path data_ = sandbox_.Path() / "data";
    std::filesystem::path report_ = sandbox_.Path() / "r.json";
    CatnookProcess catnook_{sandbox_.Path()};
};

}  // namespace catnook::app::test

// The shipped content through the catnook executable: --validate-content, and a scripted play of
// the guided first level from a fresh install to the menu.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "game/Scenes/GameBoot.h"
#include "tests/app/CatnookProcess.h"
#include "tests/app/TempFolder.h"

namespace catnook::app::test {
namespace {

namespace fs = std::filesystem;

class AppContentRunTest : public ::testing::Test {
protected:
    nlohmann::json ReadReport() const {
        std::ifstream in(report_);
        EXPECT_TRUE(in) << "no report at " << report_;
        return nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    }

    fs::path Write(const std::string& name, const std::string& text) const {
        const fs::path file = sandbox_.Path() / name;
        std::ofstream(file) << text;
        return file;
    }

    TempFolder sandbox_;
    fs::path data_ = sandbox_.Path() / "data";
    fs::path report_ = sandbox_.Path() / "r.json";
    CatnookProcess catnook_{sandbox_.Path()};
};

TEST_F(AppContentRunTest, ShippedContentIsValid) {
    const ProcessResult r = catnook_.Run({"--validate-content"});
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out.rfind("content OK: 6 settings, ", 0), 0u) << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
}

TEST_F(AppContentRunTest, BrokenCopyListsItsProblems) {
    const fs::path content = sandbox_.Path() / "content";
    fs::copy(CATNOOK_CONTENT_DIR, content, fs::copy_options::recursive);
    fs::remove(content / "levels" / "Level02.json");
    std::ofstream(content / "collection.json") << R"({"data": [{"uniqueID": "", "name": "x"}]})";
    std::ofstream(content / "hints.json") << R"({"startHintCount": 1e400})";

    const ProcessResult r = catnook_.Run({"--validate-content", "--content-dir", content.string()});
    EXPECT_EQ(r.exitCode, 1);
    for (const char* problem :
         {"hints.json: not valid JSON (number overflow parsing '1e400')\n",
          "collection.json: data[0].uniqueID: empty\n", "collection.json: data[0].description: empty\n",
          "campaign.json: allSetting[0].collectableReward: no collectable has uniqueID",
          "campaign.json: allSetting[0].levels[1].levelScene: no usable level file levels/Level02.json"})
        EXPECT_NE(r.out.find(problem), std::string::npos) << problem << "\n" << r.out;
    EXPECT_NE(r.out.find(" problems in " + content.string() + "\n"), std::string::npos) << r.out;
}

TEST_F(AppContentRunTest, MissingAndBrokenArtIsNamedByItem) {
    const fs::path content = sandbox_.Path() / "content";
    fs::copy(CATNOOK_CONTENT_DIR, content, fs::copy_options::recursive);
    std::ifstream in(content / "levels" / "Level03.json");
    auto level = nlohmann::json::parse(in);
    in.close();
    level["art"] = nlohmann::json::parse(R"([{"id": "meadow/nothing", "position": [0, 0]},
                                             {"id": "meadow/torn", "position": [1, 0]}])");
    // Only those two drawings: nothing else to stand on or to offer a perch.
    level.erase("supports");
    for (auto& cat : level["cats"]) cat.erase("perch");
    fs::create_directories(content / "art" / "meadow");
    std::ofstream(content / "art" / "meadow" / "torn.svg") << "<svg viewBox='0 0 10 10'><g>";
    std::ofstream(content / "levels" / "Level03.json") << level.dump();

    const ProcessResult r = catnook_.Run({"--validate-content", "--content-dir", content.string()});
    EXPECT_EQ(r.exitCode, 1);
    for (const char* problem : {"levels/Level03.json: art[0].id: no such art 'meadow/nothing'\n",
                                "levels/Level03.json: art[1].id: art 'meadow/torn' is not a readable SVG: "})
        EXPECT_NE(r.out.find(problem), std::string::npos) << problem << "\n" << r.out;
}

TEST_F(AppContentRunTest, MalformedScriptIsRefusedBeforeTheRun) {
    const fs::path script = sandbox_.Path() / "play.txt";
    std::ofstream(script) << "at 1 tap 10 10\nat 2 tapp 10 10\n";
    const ProcessResult r = catnook_.Run({"--headless", "--data-dir", data_.string(), "--script",
                                          script.string(), "--report", report_.string()});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err,
              "catnook: " + script.string() +
                  ": line 2: unknown command \"tapp\" (tap, tapworld, drag, pinch, scroll, press, quit)\n");
    EXPECT_FALSE(fs::exists(data_));
    EXPECT_FALSE(fs::exists(report_));
}

TEST_F(AppContentRunTest, PressingAButtonThatIsNotThereFailsTheRun) {
    const fs::path script = sandbox_.Path() / "play.txt";
    std::ofstream(script) << "at 0.5 press NoSuchButton\n";
    const ProcessResult r = catnook_.Run({"--headless", "--data-dir", data_.string(), "--seconds", "5",
                                          "--script", script.string(), "--report", report_.string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("catnook: script line 1: press: no active, interactable button on an object named "
                         "\"NoSuchButton\"\n"),
              std::string::npos)
        << r.err;
    // The run stops there, and still reports where it was.
    EXPECT_LT(ReadReport().at("gameTime").get<double>(), 1.0);
}

// Fresh install -> the guided first level, played by script as the tutorial asks (the cat the
// finger points at, a pinch, the next cat, the hint button) -> quit. The next start opens the
// menu; the level resumes from there and its win moves the campaign on once.
TEST_F(AppContentRunTest, AFreshInstallIsGuidedThroughTheFirstLevelAndThenPlaysOn) {
    const fs::path look = sandbox_.Path() / "look";
    ProcessResult r = catnook_.Run(
        {"--headless", "--data-dir", look.string(), "--seconds", "6.5", "--report", report_.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const nlohmann::json level = ReadReport();
    ASSERT_EQ(level.at("level"), SceneNames::FirstLevel) << level;
    EXPECT_EQ(level.at("tutorial").at("step"), 7) << "the finger waits for the first find";
    const auto& points = level.at("points");
    ASSERT_EQ(level.at("goal"), points.size());
    int outlined = 0;
    for (const auto& point : points) outlined += point.at("outlined").get<bool>() ? 1 : 0;
    EXPECT_EQ(outlined, 1);

    // Taps on every cat: only the one the tutorial outlined can be found, and misses cost nothing.
    auto tapAll = [&points](std::ostringstream& script, double at) {
        for (const auto& point : points)
            script << "at " << (at += 0.1) << " tapworld " << point.at("position")[0] << " "
                   << point.at("position")[1] << "\n";
    };
    std::ostringstream script;
    tapAll(script, 6.5);
    script << "at 10 scroll 1\n";
    tapAll(script, 13);
    script << "at 16.5 press hintButton\n";
    r = catnook_.Run({"--headless", "--data-dir", data_.string(), "--seconds", "19", "--script",
                      Write("tutorial.txt", script.str()).string(), "--report", report_.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    nlohmann::json report = ReadReport();
    // The first tutorial is over; the camera tutorial is watching for a pan of the player's own.
    EXPECT_EQ(report.at("tutorial"), nlohmann::json({{"cameraStep", 2}})) << report;
    EXPECT_EQ(report.at("lives"), 5);
    EXPECT_EQ(report.at("found"), 2);
    EXPECT_EQ(report.at("prefs").at("FirstInTutorialSaves"), R"({"isCompleted":true})");
    // Of the three hints shown, only the last came from the player's stock of 5.
    const auto hints = nlohmann::json::parse(report.at("prefs").at("HintSaves").get<std::string>());
    EXPECT_EQ(hints.at("currentHintCount"), 4);
    EXPECT_FALSE(report.at("prefs").contains("ProggressionSaves"));

    std::ostringstream rest;
    rest << "at 2.5 press playLevelButton\n";
    double at = 6;
    for (const auto& point : report.at("points"))
        if (!point.at("found").get<bool>())
            rest << "at " << (at += 0.25) << " tapworld " << point.at("position")[0] << " "
                 << point.at("position")[1] << "\n";
    r = catnook_.Run({"--headless", "--data-dir", data_.string(), "--seconds", std::to_string(at + 5),
                      "--script", Write("rest.txt", rest.str()).string(), "--report", report_.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    report = ReadReport();
    EXPECT_EQ(report.at("scene"), SceneNames::Menu) << report;
    ASSERT_TRUE(report.at("prefs").contains("ProggressionSaves")) << report;
    const auto saved = nlohmann::json::parse(report.at("prefs").at("ProggressionSaves").get<std::string>());
    EXPECT_EQ(saved.at("currentLevelIndex"), 1);
    EXPECT_EQ(saved.at("currentSumLevelIndex"), 1);
}

}  // namespace
}  // namespace catnook::app::test

// The --report document and its atomic write.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "app/RunReport.h"
#include "tests/support/TempFolder.h"

namespace catnook::app::test {
namespace {

namespace fs = std::filesystem;

// Checks the exact JSON text that RunReport::Build returns and how RunReport::Write puts it on
// disk. The Build cases pass a scene, frame count, game time, prefs and sometimes a Level, then
// compare dumped text, so a changed key order or number format fails them. The Write cases start
// from an existing file in a temporary folder and check both the result and what is left there.
// ReadFile reads in binary, so the bytes are compared as stored.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The accessibility options in force, before the prefs.
const std::string kDefaultOptions =
    R"("accessibility":{"brightness":0,"contrast":0,"reducedMotion":false,"outlineTwoTone":false,)"
    R"("leftHanded":false,"lastCatsCue":true,"textSize":100},"language":"en",)";

TEST(AppRunReportTest, KeepsEachPrefTypeAndTextsVerbatim) {
    // 0.1f must come out as 0.1, though widened to double it would print as 0.10000000149011612.
    // NaN has no JSON form and becomes null. Strings stay strings: "42" keeps its quotes, and the
    // stored JSON is escaped, not nested as an object.
    const std::vector<engine::PrefEntry> prefs{
        {"Coins", 250},
        {"FirstInTutorialSaves", std::string(R"({"isCompleted":true})")},
        {"Music", 0.1f},
        {"Broken", std::numeric_limits<float>::quiet_NaN()},
        {"Number", std::string("42")},
    };
    const nlohmann::ordered_json report = RunReport::Build("Level01", 180, 3.0f, prefs);

    // Field order is part of the format: people read these files.
    EXPECT_EQ(
        report.dump(),
        R"({"scene":"Level01","frames":180,"gameTime":3.0,"buttons":[],"texts":[],)" + kDefaultOptions +
            R"("prefs":{"Coins":250,)"
            R"("FirstInTutorialSaves":"{\"isCompleted\":true}","Music":0.1,"Broken":null,"Number":"42"}})");
}

// A level with props lists those on screen with their state, and which cat hides behind which.
TEST(AppRunReportTest, ALevelWithPropsListsThoseOnScreenAndTheCatsBehindThem) {
    RunReport::Level level;
    level.id = "Level05";
    level.goal = 2;
    level.lives = 5;
    // The last value ties a cat to a prop: 1 is the index of the door below, whose {0} points back
    // to this first cat. The second cat leaves it out, so its "behind" key must be absent, not
    // null.
    level.points = {{{-4, 0}, 1.2f, false, false, 1}, {{3, 7}, 1.4f}};
    // Three props but one entry in props: the expected list holds just that entry.
    level.propCount = 3;
    level.propTaps = 2;
    level.props = {{1, "door", {-4, 0.5f}, {3, 4}, true, 2, {0}}};
    const nlohmann::ordered_json report = RunReport::Build("Level05", 60, 1.0f, {}, level);
    EXPECT_EQ(report.at("points")[0].at("behind"), 1);
    EXPECT_FALSE(report.at("points")[1].contains("behind"));
    EXPECT_EQ(report.at("interactive").dump(),
              R"({"taps":2,"onScreen":[{"index":1,"kind":"door","at":[-4.0,0.5],"size":[3.0,4.0],)"
              R"("state":"open","taps":2,"cats":[0]}]})");
}

TEST(AppRunReportTest, ALoadedLevelAddsItsStateBeforeThePrefs) {
    RunReport::Level level;
    level.id = "Level03";
    level.found = 1;
    level.goal = 2;
    level.lives = 4;
    // The third and fourth values are found and outlined, set on one cat each so that swapping
    // them would show.
    level.points = {{{-4.5f, 0.1f}, 1.6f, true}, {{3, 7}, 1.4f, false, true}};
    level.wandUses = 1;
    level.wandCountdown = 42.5f;
    const nlohmann::ordered_json report = RunReport::Build("Level03", 60, 1.0f, {}, level);
    EXPECT_EQ(
        report.dump(),
        R"({"scene":"Level03","frames":60,"gameTime":1.0,"buttons":[],"texts":[],"level":"Level03","found":1,"goal":2,"lives":4,)"
        R"("points":[{"position":[-4.5,0.1],"radius":1.6,"found":true,"outlined":false},)"
        R"({"position":[3.0,7.0],"radius":1.4,"found":false,"outlined":true}],"wand":{"uses":1,"countdown":42.5},)"
        R"("cue":{"active":false,"pan":0.0},)" +
            kDefaultOptions + R"("prefs":{}})");
}

TEST(AppRunReportTest, NoActiveSceneAndNoPrefs) {
    // With no Level passed, the level keys are left out entirely, while buttons, texts and prefs
    // stay as empty containers.
    const nlohmann::ordered_json report = RunReport::Build("", 0, 0.0f, {});
    EXPECT_EQ(report.dump(), R"({"scene":"","frames":0,"gameTime":0.0,"buttons":[],"texts":[],)" +
                                 kDefaultOptions + R"("prefs":{}})");
}

TEST(AppRunReportTest, WriteReplacesTheFileAndLeavesNoTemporary) {
    engine::test::TempFolder folder;
    const fs::path file = folder.Path() / "r.json";
    // The unnamed stream closes at the end of the statement, so "old" is on disk before Write
    // runs.
    std::ofstream(file) << "old";

    std::string error;
    // Must stop on failure: the file would still hold "old", which parse throws on.
    ASSERT_TRUE(RunReport::Write(RunReport::Build("Menu", 1, 0.5f, {}), file, error)) << error;
    EXPECT_EQ(nlohmann::json::parse(ReadFile(file)).at("scene"), "Menu");
    EXPECT_FALSE(fs::exists(folder.Path() / "r.json.tmp"));
}

TEST(AppRunReportTest, FailedWriteKeepsTheEarlierReport) {
    engine::test::TempFolder folder;
    const fs::path file = folder.Path() / "r.json";
    std::ofstream(file) << "earlier";
    // The temporary name being taken by a folder makes the write fail before the rename.
    fs::create_directory(folder.Path() / "r.json.tmp");

    std::string error;
    EXPECT_FALSE(RunReport::Write(RunReport::Build("Menu", 1, 0.5f, {}), file, error));
    EXPECT_NE(error.find("r.json.tmp"), std::string::npos) << error;
    EXPECT_EQ(ReadFile(file), "earlier");

    // A missing parent folder is an error too; Write is not expected to create it.
    EXPECT_FALSE(
        RunReport::Write(RunReport::Build("Menu", 1, 0.5f, {}), folder.Path() / "missing" / "r.json", error));
}

}  // namespace
}  // namespace catnook::app::test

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
#include "tests/support/TempFolder.h"

namespace catnook::app::test {
namespace {

namespace fs = std::filesystem;

// GoogleTest builds a new fixture object for each test, so no test sees the data folder or report
// of another.
class AppContentRunTest : public ::testing::Test {
protected:
    nlohmann::json ReadReport() const {
        std::ifstream in(report_);
        EXPECT_TRUE(in) << "no report at " << report_;
        // With exceptions off, malformed text gives a discarded value instead of throwing out of
        // the helper.
        return nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    }

    // The temporary stream is closed at the end of its statement, so the text is on disk before
    // the returned path reaches a child process.
    fs::path Write(const std::string& name, const std::string& text) const {
        const fs::path file = sandbox_.Path() / name;
        std::ofstream(file) << text;
        return file;
    }

    // Must stay the first member: the three below are initialised from it, and members are
    // initialised in the order they are declared.
    engine::test::TempFolder sandbox_;
    // Just a path; the fixture does not create the folder, which lets a test check that a refused
    // run did not create it either.
    fs::path data_ = sandbox_.Path() / "data";
    fs::path report_ = sandbox_.Path() / "r.json";
    CatnookProcess catnook_{sandbox_.Path()};
};

TEST_F(AppContentRunTest, ShippedContentIsValid) {
    const ProcessResult r = catnook_.Run({"--validate-content"});
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out.rfind("content OK: 6 settings, ", 0), 0u) << r.out;
    // One newline means that the summary is the whole output.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
}

TEST_F(AppContentRunTest, BrokenCopyListsItsProblems) {
    const fs::path content = sandbox_.Path() / "content";
    // Works on a copy, so the shipped files stay as they are for the other tests.
    fs::copy(CATNOOK_CONTENT_DIR, content, fs::copy_options::recursive);
    fs::remove(content / "levels" / "Level02.json");
    // Replacing the whole collection gives two faults of its own and a third elsewhere: the
    // campaign's reward now names a collectable that is gone.
    std::ofstream(content / "collection.json") << R"({"data": [{"uniqueID": "", "name": "x"}]})";
    // 1e400 follows the JSON grammar but is beyond the largest double, about 1.8e308, so the
    // parser stops with an overflow error.
    std::ofstream(content / "hints.json") << R"({"startHintCount": 1e400})";

    const ProcessResult r = catnook_.Run({"--validate-content", "--content-dir", content.string()});
    EXPECT_EQ(r.exitCode, 1);
    for (const char* problem :
         {"hints.json: not valid JSON (number overflow parsing '1e400')\n",
          "collection.json: data[0].uniqueID: empty\n", "collection.json: data[0].description: empty\n",
          "campaign.json: allSetting[0].collectableReward: no collectable has uniqueID",
          "campaign.json: allSetting[0].levels[1].levelScene: no usable level file levels/Level02.json"})
        EXPECT_NE(r.out.find(problem), std::string::npos) << problem << "\n" << r.out;
    // The text begins with the space after the count, so the number of problems is not fixed here.
    EXPECT_NE(r.out.find(" problems in " + content.string() + "\n"), std::string::npos) << r.out;
}

TEST_F(AppContentRunTest, MissingAndBrokenArtIsNamedByItem) {
    const fs::path content = sandbox_.Path() / "content";
    fs::copy(CATNOOK_CONTENT_DIR, content, fs::copy_options::recursive);
    std::ifstream in(content / "levels" / "Level03.json");
    auto level = nlohmann::json::parse(in);
    // Closed before the same file is opened again for writing further down.
    in.close();
    level["art"] = nlohmann::json::parse(R"([{"id": "meadow/nothing", "position": [0, 0]},
                                             {"id": "meadow/torn", "position": [1, 0]}])");
    // Only those two drawings: nothing else to stand on or to offer a perch.
    level.erase("supports");
    for (auto& cat : level["cats"]) cat.erase("perch");
    level.erase("candidates");
    fs::create_directories(content / "art" / "meadow");
    // Neither the g nor the svg element is closed: the file is there but cannot be parsed, unlike
    // "meadow/nothing", which has no file.
    std::ofstream(content / "art" / "meadow" / "torn.svg") << "<svg viewBox='0 0 10 10'><g>";
    std::ofstream(content / "levels" / "Level03.json") << level.dump();

    const ProcessResult r = catnook_.Run({"--validate-content", "--content-dir", content.string()});
    EXPECT_EQ(r.exitCode, 1);
    // The second text stops after the colon because the SVG reader's own reason follows it.
    for (const char* problem : {"levels/Level03.json: art[0].id: no such art 'meadow/nothing'\n",
                                "levels/Level03.json: art[1].id: art 'meadow/torn' is not a readable SVG: "})
        EXPECT_NE(r.out.find(problem), std::string::npos) << problem << "\n" << r.out;
}

// Every file the game reads is checked by the validator with the game's own readers: the
// publisher files (a folder in a file's place too), the screens' motion and the UI sprite names.
// The game itself plays around all of them to the menu.
TEST_F(AppContentRunTest, PublisherMotionAndSpriteFaultsAreNamedAndPlayedAround) {
    const fs::path content = sandbox_.Path() / "content";
    fs::copy(CATNOOK_CONTENT_DIR, content, fs::copy_options::recursive);
    // The file has to go first, since a folder cannot be created under a name that a file still
    // holds.
    fs::remove(content / "publisher" / "mediation.json");
    fs::create_directories(content / "publisher" / "mediation.json");
    // The JSON in this file and the next two is well formed; it is the values that lie outside
    // what the game accepts.
    std::ofstream(content / "publisher" / "attribution.json") << R"({"attributionDelay": 99999})";
    std::ofstream(content / "ui" / "Boot.json")
        << R"({"loadingBarCurve": {"toggle": true, "easyValue": 36}})";
    std::ofstream(content / "ui" / "Global.json")
        << R"({"coverShow": {"animationTime": {"singleValue": 3600}}})";
    // Changes one value and keeps the rest of the file, so the problems found come from that
    // value. The input is closed before the file is rewritten.
    const auto edit = [&](const char* file, auto&& change) {
        std::ifstream in(content / file);
        auto json = nlohmann::json::parse(in);
        in.close();
        change(json);
        std::ofstream(content / file) << json.dump();
    };
    // Enough steps upwards to leave the art folder, which must be reported as such and not as a
    // missing sprite.
    edit("campaign.json", [](auto& j) { j["allSetting"][0]["settingMainMenuIcon"] = "../../../etc/passwd"; });
    edit("collection.json", [](auto& j) { j["data"][1]["icon"] = "animals/nobody"; });

    const ProcessResult r = catnook_.Run({"--validate-content", "--content-dir", content.string()});
    EXPECT_EQ(r.exitCode, 1);
    for (const char* problem :
         {"publisher/mediation.json: cannot be read (it is a folder)\n",
          "publisher/attribution.json: attributionDelay: '99999' is not a usable number; kept the default\n",
          "ui/Boot.json: loadingBarCurve.easyValue: 36 is not an easing (0 to 30)\n",
          "ui/Global.json: coverShow.animationTime.singleValue: 3600 seconds is outside 0 to 10\n",
          "campaign.json: allSetting[0].settingMainMenuIcon: sprite \"../../../etc/passwd\" leads outside "
          "the art "
          "folder\n",
          "collection.json: data[1].icon: no sprite \"animals/nobody\""})
        EXPECT_NE(r.out.find(problem), std::string::npos) << problem << "\n" << r.out;

    // Storing the first tutorial as completed makes the run below open the menu instead of the
    // guided level.
    const ProcessResult prefs = catnook_.Run(
        {"--data-dir", data_.string(), "prefs", "set", "FirstInTutorialSaves", R"({"isCompleted":true})"});
    ASSERT_EQ(prefs.exitCode, 0) << prefs.err;
    const ProcessResult run =
        catnook_.Run({"--headless", "--data-dir", data_.string(), "--content-dir", content.string(),
                      "--seconds", "10", "--report", report_.string()});
    // The content that made the validator exit with 1 must not stop the game itself.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto report = ReadReport();
    // A report without a scene gives the empty default here, so it fails the comparison instead of
    // throwing.
    EXPECT_EQ(report.value("scene", ""), "Menu") << run.err;
    EXPECT_FALSE(report.value("buttons", nlohmann::json::array()).empty()) << "the menu took its buttons";
    // The game's log gives the full path, where the validator names the file relative to the
    // content folder.
    EXPECT_NE(run.err.find("Mediation: " + (content / "publisher" / "mediation.json").string() +
                           " cannot be read (it is a folder)"),
              std::string::npos)
        << run.err;
}

// A 10 MB level name once filled standard error with itself on every retry of its level. The
// value is cut in each line, and the error that comes back on each retry is written once, with
// its count at exit.
TEST_F(AppContentRunTest, AHugeValueRetriedAgainAndAgainKeepsTheLogSmall) {
    const fs::path content = sandbox_.Path() / "content";
    fs::copy(CATNOOK_CONTENT_DIR, content, fs::copy_options::recursive);
    std::ifstream in(content / "campaign.json");
    auto campaign = nlohmann::json::parse(in);
    in.close();
    // Ten million characters in the second level's name, so the bot meets it once it gets past the
    // first level.
    campaign["allSetting"][0]["levels"][1]["levelScene"] = std::string(10'000'000, 'L');
    std::ofstream(content / "campaign.json") << campaign.dump();
    ASSERT_EQ(catnook_
                  .Run({"--data-dir", data_.string(), "prefs", "set", "FirstInTutorialSaves",
                        R"({"isCompleted":true})"})
                  .exitCode,
              0);

    const ProcessResult r =
        catnook_.Run({"--headless", "--bot", "--content-dir", content.string(), "--data-dir", data_.string(),
                      "--seconds", "90", "--bot-report", (sandbox_.Path() / "bot.json").string()});
    // The limit is a hundredth of the name's length, so even one uncut copy would break it. The
    // failure message is shortened for the same reason.
    EXPECT_LT(r.err.size(), 100'000u) << r.err.substr(0, 2000);
    // Counts how often a text occurs in the error output, going on one character after each match.
    const auto lines = [&](const std::string& text) {
        int n = 0;
        for (auto at = r.err.find(text); at != std::string::npos; at = r.err.find(text, at + 1)) ++n;
        return n;
    };
    // The newline right after "menu" tells the first report from the summary, which goes on with
    // its count in brackets.
    EXPECT_EQ(lines("has no readable level file; back to the menu\n"), 1) << r.err.substr(0, 4000);
    // Each mention other than the first must be in the repeated form. With one plain line and one
    // summary, both sides are 1.
    EXPECT_EQ(lines("has no readable level file; back to the menu (repeated "),
              lines("back to the menu") - 1);
    // A shortened value still states its full length.
    EXPECT_GE(lines("10000000 characters in all"), 1);
}

TEST_F(AppContentRunTest, MalformedScriptIsRefusedBeforeTheRun) {
    const fs::path script = sandbox_.Path() / "play.txt";
    std::ofstream(script) << "at 1 tap 10 10\nat 2 tapp 10 10\n";
    const ProcessResult r = catnook_.Run({"--headless", "--data-dir", data_.string(), "--script",
                                          script.string(), "--report", report_.string()});
    EXPECT_EQ(r.exitCode, 2);
    // Compares the whole error output: this one message and nothing else.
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
    // A first run in a data folder of its own, made to learn where the cats are. The scripted run
    // below uses data_ and so still counts as a fresh install.
    const fs::path look = sandbox_.Path() / "look";
    ProcessResult r = catnook_.Run(
        {"--headless", "--data-dir", look.string(), "--seconds", "6.5", "--report", report_.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const nlohmann::json level = ReadReport();
    ASSERT_EQ(level.at("level"), SceneNames::FirstLevel) << level;
    EXPECT_EQ(level.at("tutorial").at("step"), 7) << "the finger waits for the first find";
    const auto& points = level.at("points");
    // One point for each cat to find. The test ends here if they differ, as the script is built
    // from these points.
    ASSERT_EQ(level.at("goal"), points.size());
    int outlined = 0;
    for (const auto& point : points) outlined += point.at("outlined").get<bool>() ? 1 : 0;
    EXPECT_EQ(outlined, 1);

    // Taps on every cat: only the one the tutorial outlined can be found, and misses cost nothing.
    auto tapAll = [&points](std::ostringstream& script, double at) {
        // The time is a copy that grows by 0.1 before each tap: starting from 6.5, the first tap
        // comes at 6.6 and the tenth at 7.5. Up to 34 cats fit in before the scroll at 10.
        for (const auto& point : points)
            script << "at " << (at += 0.1) << " tapworld " << point.at("position")[0] << " "
                   << point.at("position")[1] << "\n";
    };
    std::ostringstream script;
    tapAll(script, 6.5);
    // The zoom step between the two rounds of taps is answered with a scroll.
    script << "at 10 scroll 1\n";
    tapAll(script, 13);
    script << "at 16.5 press hintButton\n";
    r = catnook_.Run({"--headless", "--data-dir", data_.string(), "--seconds", "19", "--script",
                      Write("tutorial.txt", script.str()).string(), "--report", report_.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    nlohmann::json report = ReadReport();
    // The first tutorial is over; the camera tutorial is watching for a pan of the player's own.
    EXPECT_EQ(report.at("tutorial"), nlohmann::json({{"cameraStep", 2}})) << report;
    // Both rounds tapped cats that were not outlined, so a full count shows that those misses took
    // no life.
    EXPECT_EQ(report.at("lives"), 5);
    // Two rounds over all the cats found one each: a tap counts for the outlined cat alone.
    EXPECT_EQ(report.at("found"), 2);
    EXPECT_EQ(report.at("prefs").at("FirstInTutorialSaves"), R"({"isCompleted":true})");
    // Of the three hints shown, only the last came from the player's stock of 5.
    const auto hints = nlohmann::json::parse(report.at("prefs").at("HintSaves").get<std::string>());
    // The saved value is JSON kept as text inside the report, so it is parsed a second time. 5 - 1
    // = 4.
    EXPECT_EQ(hints.at("currentHintCount"), 4);
    // Nothing is saved for the campaign until a level has been won.
    EXPECT_FALSE(report.at("prefs").contains("ProggressionSaves"));

    std::ostringstream rest;
    // This start opens the menu, so the level has to be entered through its button before the taps
    // begin at 6.25.
    rest << "at 2.5 press playLevelButton\n";
    double at = 6;
    // Cats found in the earlier run are skipped, so the win depends on those finds having been
    // kept across the restart.
    for (const auto& point : report.at("points"))
        if (!point.at("found").get<bool>())
            rest << "at " << (at += 0.25) << " tapworld " << point.at("position")[0] << " "
                 << point.at("position")[1] << "\n";
    // The run lasts 5 seconds past the last tap, leaving time for the win and the way back to the
    // menu. With ten cats left, the last tap is at 8.5 and the run ends at 13.5.
    r = catnook_.Run({"--headless", "--data-dir", data_.string(), "--seconds", std::to_string(at + 5),
                      "--script", Write("rest.txt", rest.str()).string(), "--report", report_.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    report = ReadReport();
    EXPECT_EQ(report.at("scene"), SceneNames::Menu) << report;
    ASSERT_TRUE(report.at("prefs").contains("ProggressionSaves")) << report;
    const auto saved = nlohmann::json::parse(report.at("prefs").at("ProggressionSaves").get<std::string>());
    // Exactly 1: the campaign has moved on by a single level, and a win counted twice would show
    // here.
    EXPECT_EQ(saved.at("currentLevelIndex"), 1);
    EXPECT_EQ(saved.at("currentSumLevelIndex"), 1);
}

}  // namespace
}  // namespace catnook::app::test

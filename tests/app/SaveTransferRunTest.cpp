// A save carried between data folders with the catnook executable, as a player moving to a new
// device does: `save export` on one, `save import` on the other, and the game started there.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/PlayerRun.h"

namespace catnook::app::test {
namespace {

namespace fs = std::filesystem;

class AppSaveTransferRunTest : public PlayerRun {
protected:
    ProcessResult Save(const fs::path& data, const std::string& action, const fs::path& file) {
        return catnook_.Run({"--data-dir", data.string(), "save", action, file.string()});
    }

    void Set(const fs::path& data, const std::string& key, const std::string& value) {
        const ProcessResult r = catnook_.Run({"--data-dir", data.string(), "prefs", "set", key, value});
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }

    std::string Listing(const fs::path& data) {
        const ProcessResult r = catnook_.Run({"--data-dir", data.string(), "prefs", "list"});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.out;
    }

    // A player in the second setting with an animal, a few hints and the tutorials behind them.
    void SetUpPlayer(const fs::path& data) {
        Set(data, "FirstInTutorialSaves", R"({"isCompleted":true})");
        Set(data, "MoveCameraTutorSaves", R"({"isCompleted":true})");
        Set(data, "ProggressionSaves",
            R"({"currentSettingIndex":1,"currentLevelIndex":2,"currentSumLevelIndex":10})");
        Set(data, "CollectableSaves", R"({"ownedCollectables":["meadow-hare"]})");
        Set(data, "HintSaves",
            R"({"currentHintCount":3,"startCompletedLevelsToGetHint":8,"targetCompletedLevelsToGetHint":12})");
    }

    static nlohmann::json Record(const nlohmann::json& report, const std::string& key) {
        return nlohmann::json::parse(report.at("prefs").at(key).get<std::string>());
    }

    static bool Shows(const nlohmann::json& report, const std::string& text) {
        for (const auto& t : report.value("texts", nlohmann::json::array()))
            if (t == text) return true;
        return false;
    }

    fs::path file_ = sandbox_.Path() / "moving.json";
    const std::vector<std::string> date_{"--date", "2027-01-04"};
};

// The old device plays, exports; the new one imports into a fresh folder and starts where the
// player was, with the same animal and hints.
TEST_F(AppSaveTransferRunTest, ExportImportedIntoAFreshFolderGivesTheSameProgress) {
    SetUpPlayer(data_);
    const nlohmann::json old = Play(data_, "", 4, date_);
    ASSERT_EQ(old.at("scene"), "Menu") << old;
    ASSERT_EQ(Save(data_, "export", file_).exitCode, 0);
    const nlohmann::json exported = Play(data_, "", 0.1, date_);
    ASSERT_TRUE(exported.at("lastExport").is_object()) << exported;
    EXPECT_EQ(exported.at("lastExport").at("file"), file_.string());
    EXPECT_TRUE(exported.at("lastImport").is_null());

    const fs::path fresh = sandbox_.Path() / "fresh";
    const ProcessResult shown = Save(fresh, "show", file_);
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_NE(shown.out.find("from level 1 to level 11"), std::string::npos) << shown.out;
    const ProcessResult imported = Save(fresh, "import", file_);
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_NE(imported.out.find("Progress imported: Level 11"), std::string::npos) << imported.out;

    const nlohmann::json now = Play(fresh, "", 4, date_);
    ASSERT_EQ(now.at("scene"), "Menu") << now;
    EXPECT_TRUE(Shows(now, "Level 11")) << now.at("texts");
    for (const char* key : {"ProggressionSaves", "CollectableSaves", "HintSaves", "FirstInTutorialSaves"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(Record(now, key), Record(old, key));
    }
    ASSERT_TRUE(now.at("lastImport").is_object()) << now;
    EXPECT_EQ(now.at("lastImport").at("level"), 11);
    // The new device counts its own sessions.
    EXPECT_LT(now.at("prefs").at("vantorell_game_start_count"),
              exported.at("prefs").at("vantorell_game_start_count"));
}

// The same through the settings window: "Export progress" on one device writes into its exports/,
// the file goes into the other's imports/, and "Import progress" there brings the player back to
// their level with a word saying so.
TEST_F(AppSaveTransferRunTest, SettingsWindowExportsAndImports) {
    SetUpPlayer(data_);
    const std::string exportScript = "at 3 press menuSettingsUI/openButton\nat 4 press exportButton\n";
    const nlohmann::json old = Play(data_, exportScript, 5, date_);
    const fs::path exported = data_ / "exports" / "catnook-save-2027-01-04.json";
    EXPECT_TRUE(Shows(old, "Progress exported to " + exported.string())) << old.at("texts");
    ASSERT_TRUE(fs::exists(exported));

    const fs::path fresh = sandbox_.Path() / "fresh";
    Set(fresh, "FirstInTutorialSaves", R"({"isCompleted":true})");
    fs::create_directories(fresh / "imports");
    fs::copy_file(exported, fresh / "imports" / exported.filename());
    const std::string importScript = "at 3 press menuSettingsUI/openButton\nat 4 press importButton\n";
    const nlohmann::json now = Play(fresh, importScript, 5.5, date_);
    EXPECT_TRUE(Shows(now, "Progress imported: Level 11")) << now.at("texts");
    EXPECT_TRUE(Shows(now, "Level 11")) << now.at("texts");
    EXPECT_EQ(Record(now, "CollectableSaves"), Record(old, "CollectableSaves"));
    EXPECT_EQ(Record(now, "HintSaves"), Record(old, "HintSaves"));
}

// An old export brought to a device that is further on keeps the device's place and hints, and
// adds the animal only the export had.
TEST_F(AppSaveTransferRunTest, ImportIntoASaveFurtherOnKeepsItsProgress) {
    SetUpPlayer(data_);
    ASSERT_EQ(Save(data_, "export", file_).exitCode, 0);
    const fs::path further = sandbox_.Path() / "further";
    Set(further, "FirstInTutorialSaves", R"({"isCompleted":true})");
    Set(further, "ProggressionSaves",
        R"({"currentSettingIndex":2,"currentLevelIndex":4,"currentSumLevelIndex":20})");
    Set(further, "CollectableSaves", R"({"ownedCollectables":["harbour-gull"]})");
    Set(further, "HintSaves",
        R"({"currentHintCount":1,"startCompletedLevelsToGetHint":18,"targetCompletedLevelsToGetHint":22})");
    const ProcessResult imported = Save(further, "import", file_);
    ASSERT_EQ(imported.exitCode, 0) << imported.err;

    const nlohmann::json now = Play(further, "", 4, date_);
    EXPECT_TRUE(Shows(now, "Level 21")) << now.at("texts");
    EXPECT_EQ(Record(now, "ProggressionSaves").at("currentSumLevelIndex"), 20);
    EXPECT_EQ(Record(now, "HintSaves").at("currentHintCount"), 1);
    EXPECT_EQ(Record(now, "CollectableSaves").at("ownedCollectables"),
              nlohmann::json::array({"harbour-gull", "meadow-hare"}));
    // The save before the import is kept in backups/.
    int backups = 0;
    for (const auto& entry : fs::directory_iterator(further / "backups")) {
        ++backups;
        const ProcessResult backup = Save(sandbox_.Path() / "look", "show", entry.path());
        EXPECT_EQ(backup.exitCode, 0) << backup.err;
        EXPECT_NE(backup.out.find(R"("currentSumLevelIndex":20)"), std::string::npos) << backup.out;
    }
    EXPECT_EQ(backups, 1);
}

// A damaged or newer file is refused with the reason, exit code 1, and nothing changes: not the
// store, not the backups.
TEST_F(AppSaveTransferRunTest, DamagedOrNewerFilesAreRefusedAndChangeNothing) {
    SetUpPlayer(data_);
    ASSERT_EQ(Save(data_, "export", file_).exitCode, 0);
    std::ifstream in(file_);
    std::stringstream whole;
    whole << in.rdbuf();
    const std::string good = whole.str();
    auto edited = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    struct Case {
        std::string name;
        std::string text;
        std::string reason;
    };
    const std::vector<Case> cases{
        {"newer", edited(R"("formatVersion": 1)", R"("formatVersion": 2)"), "newer version"},
        {"edited hints", edited(R"(\"currentHintCount\":3)", R"(\"currentHintCount\":99)"), "checksum"},
        {"cut short", good.substr(0, good.size() - 20), "not JSON"},
        {"not a save", R"({"levels":[]})", "no format version"},
        {"nested", std::string(5000, '[') + std::string(5000, ']'), "nests deeper"},
        {"huge", std::string(2 * 1024 * 1024, ' '), "larger than"},
    };
    const fs::path other = sandbox_.Path() / "other";
    Set(other, "ProggressionSaves",
        R"({"currentSettingIndex":0,"currentLevelIndex":1,"currentSumLevelIndex":1})");
    const std::string before = Listing(other);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path bad = sandbox_.Path() / (c.name + ".json");
        std::ofstream(bad, std::ios::binary) << c.text;
        for (const char* action : {"import", "show"}) {
            const ProcessResult r = Save(other, action, bad);
            EXPECT_EQ(r.exitCode, 1) << action;
            EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
            EXPECT_NE(r.err.find("nothing was changed"), std::string::npos) << r.err;
        }
        EXPECT_EQ(Listing(other), before);
        EXPECT_FALSE(fs::exists(other / "backups"));
    }
}

}  // namespace
}  // namespace catnook::app::test

// The game's export and import: an export into the data folder's exports/, and an import from
// imports/ that is checked at once and applied at the next menu visit, where the project scope
// reads its records again and the player is told where they now are.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/prefs/MemoryPrefs.h"
#include "engine/time/Application.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Label.h"
#include "game/Scenes/GameBoot.h"
#include "game/Systems/CollectionSystem/CollectablesManager.h"
#include "game/Systems/HintSystem/HintGlobalData.h"
#include "game/Systems/ProggressionSystem/ProggressionManager.h"
#include "game/Systems/SaveLoadSystem/ProgressTransfer.h"
#include "game/Systems/SaveLoadSystem/SaveFile.h"
#include "game/Systems/SaveLoadSystem/SaveTransfer.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/Systems/SceneManagementSystem/SceneLoaders/MenuSceneLoader.h"
#include "game/Systems/SettingsSystem/SettingsManager.h"
#include "game/UI/Global/Floating/WarningFloatingView.h"
#include "game/UI/MainMenuScene/MenuSceneCanvas.h"
#include "game/UI/MainMenuScene/PlayLevelUI.h"
#include "tests/support/TempFolder.h"
#include "tests/game/progression/CampaignFixture.h"

namespace catnook {
namespace {

namespace fs = std::filesystem;
using testing::GameHarness;

class ProgressTransferTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::WallClock::Set(std::chrono::sys_days{std::chrono::year{2027} / 1 / 4} +
                               std::chrono::hours(12));
    }
    void TearDown() override {
        game_.reset();
        engine::WallClock::Reset();
        engine::Application::SetPersistentDataPath({});
    }

    void Boot() {
        auto options = fixtures::WithContent(
            fixtures::Campaign({3, 2}),
            {{"FirstInTutorialSaves", R"({"isCompleted":true})"},
             {"ProggressionSaves",
              R"({"currentSettingIndex":0,"currentLevelIndex":1,"currentSumLevelIndex":1})"},
             {"HintSaves",
              R"({"currentHintCount":6,"startCompletedLevelsToGetHint":0,"targetCompletedLevelsToGetHint":3})"},
             {"FindedSaves", R"({"completedPoints":[0]})"}});
        options.startSdk = true;  // the boot scene waits for it before it loads the menu
        game_ = std::make_unique<GameHarness>(std::move(options));
        ASSERT_TRUE(game_->RunUntilScene(SceneNames::Menu, 5)) << game_->ActiveSceneName();
        game_->Step();
        // The harness starts the game with no data folder; the transfer files go to this one.
        engine::Application::SetPersistentDataPath(folder_.Path());
    }

    // A save from another device, in the second setting with the first animal.
    void DropImport(const std::string& name = "moving.json") {
        engine::MemoryPrefs other;
        other.SetString("ProggressionSaves",
                        R"({"currentSettingIndex":1,"currentLevelIndex":1,"currentSumLevelIndex":4})");
        other.SetString(
            "HintSaves",
            R"({"currentHintCount":2,"startCompletedLevelsToGetHint":3,"targetCompletedLevelsToGetHint":6})");
        other.SetString("CollectableSaves", R"({"ownedCollectables":["animal-0"]})");
        other.SetString("SettingsSaves", R"({"musicValue":false,"soundValue":true,"hapticValue":true})");
        fs::create_directories(folder_.Path() / "imports");
        std::ofstream(folder_.Path() / "imports" / name)
            << SaveFile::Write(SaveFile::Collect(other), "0.1.0", engine::WallClock::Now());
    }

    ProgressTransfer& Transfer() { return *game_->Project<ProgressTransfer>(); }
    ProggressionManager& Progression() { return *game_->Project<ProggressionManager>(); }

    // Steps until a menu other than the one on screen now is up.
    bool NextMenu() {
        engine::Ref<MenuSceneLoader> old(game_->InScene<MenuSceneLoader>());
        return game_->RunUntil([&] { return !old && game_->InScene<MenuSceneLoader>(); }, 3);
    }

    bool Warned(const std::string& text) {
        for (auto* view : game_->Persistent<WarningFloatingView>())
            if (view->gameObject().activeInHierarchy() && view->warningText->text == text) return true;
        return false;
    }

    engine::test::TempFolder folder_;
    std::unique_ptr<GameHarness> game_;
};

// In the menu the import applies at once, through a fresh menu: every project record is read
// again, the level in progress of the old place is gone, and the menu shows the new place.
TEST_F(ProgressTransferTest, ImportInTheMenuReloadsTheRecordsAndSaysWhereThePlayerIs) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    DropImport();
    EXPECT_EQ(Transfer().ImportProgress(), "Importing moving.json when the menu opens");
    ASSERT_TRUE(NextMenu());
    game_->Step();
    EXPECT_FALSE(Transfer().HasPendingImport());
    EXPECT_EQ(Progression().CurrentSumLevelIndex(), 4);
    EXPECT_EQ(Progression().CurrentSetting()->settingMainMenuName, "Setting 1");
    EXPECT_EQ(game_->Project<HintGlobalData>()->currentHintCount(), 2);
    EXPECT_EQ(game_->Project<CollectablesManager>()->OwnedCollectables(),
              std::vector<std::string>{"animal-0"});
    EXPECT_FALSE(game_->Project<SettingsManager>()->MusicValue());
    EXPECT_FALSE(game_->prefs().HasKey("FindedSaves"));
    EXPECT_EQ(game_->InScene<MenuSceneCanvas>()->PlayLevelUI()->levelText->text, "Level 5");
    EXPECT_TRUE(Warned("Progress imported: Level 5"));
    EXPECT_EQ(SaveTransfer::ReadHistory(game_->prefs()).lastImportLevel, 5);
    // A win from here steps on from the imported place, not from the old one.
    Progression().AddProggress();
    EXPECT_NE(game_->prefs().GetString("ProggressionSaves").find(R"("currentSumLevelIndex":5)"),
              std::string::npos);
}

// Away from the menu the checked file waits: nothing changes until the player is back there.
TEST_F(ProgressTransferTest, ImportAwayFromTheMenuWaitsForTheNextVisit) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    DropImport();
    auto* scenes = game_->Project<LocalSceneManager>();
    scenes->SetCurrentScene(SceneData{"S0L1"});
    EXPECT_EQ(Transfer().ImportProgress(), "Importing moving.json when the menu opens");
    game_->Step(3);
    EXPECT_TRUE(Transfer().HasPendingImport());
    EXPECT_EQ(Progression().CurrentSumLevelIndex(), 1);
    scenes->LoadScene(scenes->MenuScene(), engine::LoadSceneMode::Single);
    ASSERT_TRUE(NextMenu());
    EXPECT_EQ(Progression().CurrentSumLevelIndex(), 4);
}

TEST_F(ProgressTransferTest, RefusedOrMissingFilesChangeNothing) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    EXPECT_EQ(Transfer().ImportProgress(),
              "To import, put a save file into " + (folder_.Path() / "imports").string());
    fs::create_directories(folder_.Path() / "imports");
    std::ofstream(folder_.Path() / "imports" / "broken.json") << R"({"formatVersion":7})";
    const std::string said = Transfer().ImportProgress();
    EXPECT_NE(said.find("broken.json was refused: the file was made by a newer version"), std::string::npos)
        << said;
    EXPECT_NE(said.find("Nothing was changed."), std::string::npos) << said;
    EXPECT_FALSE(Transfer().HasPendingImport());
    game_->Step(3);
    EXPECT_EQ(Progression().CurrentSumLevelIndex(), 1);
    EXPECT_FALSE(fs::exists(folder_.Path() / "backups"));
}

TEST_F(ProgressTransferTest, ExportWritesTheDatedFileAndSaysWhere) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    const std::string said = Transfer().ExportProgress();
    std::string error;
    const fs::path file = SaveTransfer::ExportFile(folder_.Path(), error);
    EXPECT_EQ(said, "Progress exported to " + file.string());
    const auto read = SaveTransfer::Read(file, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->records, SaveFile::Collect(game_->prefs()));
}

}  // namespace
}  // namespace catnook

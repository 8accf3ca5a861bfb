/*
 * Carries the player's progress out to a file and back in. Export writes the preferences store to
 * a file at once, while import has two stages: ImportProgress reads and checks a file and holds
 * its contents in pending_, and ApplyPendingImport later merges them into the store. After a
 * merge, the records already in memory are out of date, so ReloadRecords makes their owners read
 * again before the menu is set to open as at boot.
 */
#include "game/Systems/SaveLoadSystem/ProgressTransfer.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Application.h"
#include "game/Systems/AccessibilitySystem/AccessibilityManager.h"
#include "game/Systems/CollectionSystem/CollectablesManager.h"
#include "game/Systems/HintSystem/HintGlobalData.h"
#include "game/Systems/ProggressionSystem/ProggressionManager.h"
#include "game/Systems/SaveLoadSystem/SLS.h"
#include "game/Systems/SaveLoadSystem/SaveTransfer.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/Systems/SceneManagementSystem/MainMenuLoadingContext.h"
#include "game/Systems/SettingsSystem/SettingsManager.h"
#include "game/Systems/TutorialSystem/FirstInTutorial.h"
#include "game/Systems/TutorialSystem/MoveCameraTutorial.h"
#include "game/Systems/TutorialSystem/TutorialManager.h"
#include "game/UI/Global/Floating/FloatingUI.h"
#include "game/UI/Global/GlobalCanvas.h"

namespace catnook {

// Keeps plain pointers and frees none of them, so the services must outlive this component. It has
// to run before an import is applied: ReloadRecords skips an owner whose pointer is null, which
// would leave that owner's old record in memory.
void ProgressTransfer::Construct(SLS* sls_, ProggressionManager* progression, HintGlobalData* hints,
                                 CollectablesManager* collectables, TutorialManager* tutorials,
                                 SettingsManager* settings, MainMenuLoadingContext* context,
                                 LocalSceneManager* scenes, GlobalCanvas* canvas,
                                 AccessibilityManager* accessibility) {
    sls = sls_;
    proggressionManager = progression;
    hintGlobalData = hints;
    collectablesManager = collectables;
    tutorialManager = tutorials;
    settingsManager = settings;
    mainMenuLoadingContext = context;
    localSceneManager = scenes;
    globalCanvas = canvas;
    accessibilityManager = accessibility;
}

namespace {
constexpr const char* kNoDataFolder = "the game keeps no data folder this run";
}  // namespace

std::string ProgressTransfer::ExportProgress() {
    if (engine::Application::persistentDataPath().empty())
        return std::string("Export failed: ") + kNoDataFolder;
    std::string error;
    const auto file = SaveTransfer::ExportFile(engine::Application::persistentDataPath(), error);
    // Export runs only when ExportFile gave a path, so the one error text serves whichever step
    // failed.
    if (file.empty() || !SaveTransfer::Export(engine::PlayerPrefs::Backend(), file, error)) {
        engine::Log::Error("Progress could not be exported: " + error);
        return "Export failed: " + error;
    }
    engine::Log::Info("Progress exported to " + file.string());
    return "Progress exported to " + file.string();
}

std::string ProgressTransfer::ImportProgress() {
    if (engine::Application::persistentDataPath().empty())
        return std::string("Import failed: ") + kNoDataFolder;
    const auto folder = engine::Application::persistentDataPath() / SaveTransfer::kImportsFolder;
    const auto file = SaveTransfer::NewestImport(engine::Application::persistentDataPath());
    // An empty imports folder is no error: the answer tells the player where to put the file, and
    // an import held earlier stays held.
    if (!file) return "To import, put a save file into " + folder.string();
    std::string error;
    auto contents = SaveTransfer::Read(*file, error);
    if (!contents) {
        engine::Log::Warning(fmt::format("{} was refused: {}", file->string(), error));
        return fmt::format("{} was refused: {}. Nothing was changed.", file->filename().string(), error);
    }
    // Set before the scene load below, so the menu visit it causes finds the import waiting. A
    // second import before that visit replaces the first.
    pending_ = Pending{*file, std::move(*contents)};
    const bool inMenu = localSceneManager && localSceneManager->CurrentScene().sceneName ==
                                                 localSceneManager->MenuScene().sceneName;
    // Loading the menu over itself brings on the visit that applies the import. In another scene,
    // or without a scene manager, the import waits for the next visit.
    if (inMenu) localSceneManager->LoadScene(localSceneManager->MenuScene(), engine::LoadSceneMode::Single);
    return "Importing " + file->filename().string() + " when the menu opens";
}

void ProgressTransfer::ApplyPendingImport() {
    if (!pending_) return;
    // Moving the value out leaves the optional engaged, so it is reset as well. Both happen before
    // the import is tried: one that fails is dropped and not tried again at each later menu visit.
    const Pending pending = std::move(*pending_);
    pending_.reset();
    std::string error;
    const auto imported = SaveTransfer::Import(engine::PlayerPrefs::Backend(), pending.contents, pending.file,
                                               engine::Application::persistentDataPath(), error);
    if (!imported) {
        engine::Log::Error("Progress was not imported: " + error);
        return;
    }
    // Reached only after a successful merge; a failed one returns above with the records in memory
    // and the menu's context untouched.
    ReloadRecords();
    // A win's entrance would animate the old save's place; the menu opens as it does at start.
    if (mainMenuLoadingContext) {
        mainMenuLoadingContext->loadFrom = MenuLoadFromType::Boot;
        mainMenuLoadingContext->hintRewardCount = 0;
    }
    const std::string said = fmt::format(fmt::runtime(kImportedFormat), imported->merge.levelAfter);
    engine::Log::Info(said + " (backup in " + imported->backup.string() + ")");
    if (auto* floating = globalCanvas ? globalCanvas->FloatingUI() : nullptr) floating->AnimateWarning(said);
}

void ProgressTransfer::ReloadRecords() {
    // Each owner reads its record over fresh defaults, as at start-up.
    if (proggressionManager) {
        // The reset matters because reading lays the stored text over the current values: a field
        // the merged text lacks would otherwise keep its value from the old save.
        proggressionManager->saveData = {};
        proggressionManager->Initialize();
    }
    if (hintGlobalData) {
        hintGlobalData->saveData = {};
        sls->LoadOver(HintGlobalData::kSaveKey, hintGlobalData->saveData);
    }
    if (collectablesManager) {
        collectablesManager->saveData = {};
        // An absent key leaves the record as it is and still counts as success, so here too the
        // reset is what clears the old collectables.
        sls->LoadOver(CollectablesManager::kSaveKey, collectablesManager->saveData);
    }
    // The two tutorials are read again together or not at all.
    if (tutorialManager && tutorialManager->firstInTutorial && tutorialManager->moveCameraTutorial) {
        tutorialManager->firstInTutorial->saveData = {};
        tutorialManager->firstInTutorial->Initialize();
        tutorialManager->moveCameraTutorial->saveData = {};
        tutorialManager->moveCameraTutorial->Initialize();
    }
    if (settingsManager) {
        settingsManager->saveData = {};
        settingsManager->Initialize();
    }
    if (accessibilityManager) accessibilityManager->Reload();
}

}  // namespace catnook

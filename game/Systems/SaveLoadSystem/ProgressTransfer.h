#pragma once
// The game's side of carrying progress between devices: the settings window's export and import.
// An import is checked at once and applied at the next menu visit, where the project scope's
// records are read again from the merged save, so no service keeps a record of the old one
// that a later save would write back.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/object/Component.h"
#include "game/Systems/SaveLoadSystem/SaveFile.h"

namespace catnook {

class CollectablesManager;
class GlobalCanvas;
class HintGlobalData;
class LocalSceneManager;
class MainMenuLoadingContext;
class ProggressionManager;
class SettingsManager;
class AccessibilityManager;
class SLS;
class TutorialManager;

class ProgressTransfer : public engine::Component {
public:
    static constexpr const char* kImportedFormat = "Progress imported: Level {}";

    void Construct(SLS* sls, ProggressionManager* proggressionManager, HintGlobalData* hintGlobalData,
                   CollectablesManager* collectablesManager, TutorialManager* tutorialManager,
                   SettingsManager* settingsManager, MainMenuLoadingContext* mainMenuLoadingContext,
                   LocalSceneManager* localSceneManager, GlobalCanvas* globalCanvas,
                   AccessibilityManager* accessibilityManager);

    // Writes exports/catnook-save-<date>.json into the data folder; the text to show the player
    // (where the file went, or why it could not be written).
    std::string ExportProgress();
    // Checks the newest file in imports/ and holds it for the next menu visit, which comes at
    // once when the menu is on screen; the text to show (what happens next, or why the file was
    // refused).
    std::string ImportProgress();
    // At a menu visit, before the menu reads anything: merges a held import into the save,
    // reads the records again, enters the menu as at start-up and says so.
    void ApplyPendingImport();
    bool HasPendingImport() const { return pending_.has_value(); }

private:
    void ReloadRecords();

    struct Pending {
        std::filesystem::path file;
        SaveFile::Contents contents;
    };

    SLS* sls = nullptr;
    ProggressionManager* proggressionManager = nullptr;
    HintGlobalData* hintGlobalData = nullptr;
    CollectablesManager* collectablesManager = nullptr;
    TutorialManager* tutorialManager = nullptr;
    SettingsManager* settingsManager = nullptr;
    MainMenuLoadingContext* mainMenuLoadingContext = nullptr;
    LocalSceneManager* localSceneManager = nullptr;
    GlobalCanvas* globalCanvas = nullptr;
    AccessibilityManager* accessibilityManager = nullptr;
    std::optional<Pending> pending_;
};

}  // namespace catnook

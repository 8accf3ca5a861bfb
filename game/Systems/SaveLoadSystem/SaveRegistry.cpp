/*
 * Holds the fixed tables behind the save registry and the lookups over them. Each entry of the
 * first table ties a store key to its owner's name, its kind, its merge rule and a reader made for
 * the owner's SaveData type; integer records have no reader. The second table lists the keys of
 * the level in progress, which SaveTransfer::Import deletes when the progression moves.
 */
#include "game/Systems/SaveLoadSystem/SaveRegistry.h"

#include <algorithm>

#include "engine/json/JsonObject.h"
#include "game/Systems/AccessibilitySystem/AccessibilityManager.h"
#include "game/Systems/CollectionSystem/CollectablesManager.h"
#include "game/Systems/DailyLevelSystem/DailyLevelManager.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/HintSystem/HintGlobalData.h"
#include "game/Systems/LevelBestSystem/LevelBestManager.h"
#include "game/Systems/LifeSystem/LevelLifeManager.h"
#include "game/Systems/ProggressionSystem/ProggressionManager.h"
#include "game/Systems/SettingsSystem/SettingsManager.h"
#include "game/Systems/TutorialSystem/FirstInTutorial.h"
#include "game/Systems/TutorialSystem/MoveCameraTutorial.h"
#include "kit/RatePopup/RatePopupController.h"

namespace catnook {

namespace {

// The start-up reader: an empty text reads (as defaults), anything that does not is refused.
template <class Record>
bool Reads(std::string_view text, std::string& error) {
    // The record is thrown away after the read: only whether the text parses, and why not, reaches
    // the caller.
    Record record;
    const auto result = engine::json::FromJsonOverwrite(text, record);
    error = result.error;
    return result.ok;
}

using Kind = SaveRecord::Kind;
using Rule = SaveMergeRule;

// Records() hands this table out as it stands, so moving a line changes the order callers see. The
// three WithFurthest entries depend on the one Furthest entry, whose comparison picks the save
// they are taken from.
constexpr SaveRecord kRecords[] = {
    {ProggressionManager::kSaveKey, "ProggressionManager", Kind::Json, Rule::Furthest,
     Reads<ProggressionManager::SaveData>},
    {HintGlobalData::kSaveKey, "HintGlobalData", Kind::Json, Rule::WithFurthest,
     Reads<HintGlobalData::SaveData>},
    {CollectablesManager::kSaveKey, "CollectablesManager", Kind::Json, Rule::Union,
     Reads<CollectablesManager::SaveData>},
    {FirstInTutorial::kSaveKey, "FirstInTutorial", Kind::Json, Rule::EitherComplete,
     Reads<FirstInTutorial::SaveData>},
    {MoveCameraTutorial::kSaveKey, "MoveCameraTutorial", Kind::Json, Rule::EitherComplete,
     Reads<MoveCameraTutorial::SaveData>},
    {SettingsManager::kSaveKey, "SettingsManager", Kind::Json, Rule::WithFurthest,
     Reads<SettingsManager::SaveData>},
    {DailyLevelManager::saveKey, "DailyLevelManager", Kind::Json, Rule::Later,
     Reads<DailyLevelManager::SaveData>},
    {AccessibilityManager::kSaveKey, "AccessibilityManager", Kind::Json, Rule::WithFurthest,
     Reads<AccessibilityManager::SaveData>},
    {LevelBestManager::kSaveKey, "LevelBestManager", Kind::Json, Rule::Better,
     Reads<LevelBestManager::SaveData>},
    {kit::RatePopupController::RatePopupShownKey, "RatePopupController", Kind::Integer, Rule::EitherSet,
     nullptr},
};

constexpr std::string_view kLevelRecords[] = {FindManager::saveKey, LevelLifeManager::kSaveKey};

}  // namespace

std::span<const SaveRecord> SaveRegistry::Records() {
    return kRecords;
}

const SaveRecord* SaveRegistry::Find(std::string_view key) {
    // A linear search over ten entries. Only this table is searched, so a key it does not hold
    // gives null, which callers must test for.
    const auto* it = std::find_if(std::begin(kRecords), std::end(kRecords),
                                  [&](const SaveRecord& record) { return record.key == key; });
    return it == std::end(kRecords) ? nullptr : it;
}

std::span<const std::string_view> SaveRegistry::LevelRecords() {
    return kLevelRecords;
}

}  // namespace catnook

/*
 * Merges two sets of save records, the device's and the brought ones, without touching a store.
 * Merge first compares the two progressions, then walks the registry and lets MergeOne settle each
 * record by its own rule, with the outcome of that comparison passed along. The rules lean to the
 * device: ties keep its value, and a union or best result that adds nothing returns its stored
 * text unchanged. This is what keeps the list of writes down to records that really differ.
 */
#include "game/Systems/SaveLoadSystem/SaveMerge.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/json/JsonObject.h"
#include "game/Systems/CollectionSystem/CollectablesManager.h"
#include "game/Systems/DailyLevelSystem/DailyLevelManager.h"
#include "game/Systems/LevelBestSystem/LevelBestManager.h"
#include "game/Systems/ProggressionSystem/ProggressionManager.h"
#include "game/Systems/SaveLoadSystem/SaveRegistry.h"
#include "game/Systems/TutorialSystem/FirstInTutorial.h"

namespace catnook {

namespace {

using Value = std::optional<engine::PrefValue>;

// Gives a copy of the first entry with the key, or nothing when the list has none.
Value Lookup(const std::vector<engine::PrefEntry>& records, std::string_view key) {
    for (const auto& entry : records)
        if (entry.key == key) return entry.value;
    return std::nullopt;
}

// A record as its owner reads it at start-up: defaults, with what the stored text holds over them.
template <class Record>
Record Parsed(const Value& value) {
    // An absent value, or one that is not a text, leaves the defaults, so the rules can compare a
    // side that lacks the record without a special case.
    Record record;
    if (value)
        if (const auto* text = std::get_if<std::string>(&*value))
            engine::json::FromJsonOverwrite(*text, record);
    return record;
}

// An absent flag and one of another type both read as 0, that is, not set.
int Flag(const Value& value) {
    const int* number = value ? std::get_if<int>(&*value) : nullptr;
    return number ? *number : 0;
}

// The one of two values that is kept, the device's when `broughtWins` is false; a side that lacks
// the record gives way to the other.
Value Pick(const Value& device, const Value& brought, bool broughtWins) {
    if (!brought) return device;
    if (!device) return brought;
    return broughtWins ? brought : device;
}

std::string Shown(const Value& value) {
    if (!value) return "(none)";
    if (const int* number = std::get_if<int>(&*value)) return std::to_string(*number);
    if (const auto* text = std::get_if<std::string>(&*value)) return *text;
    return fmt::format("{}", std::get<float>(*value));
}

Value MergeOne(const SaveRecord& record, const Value& device, const Value& brought, bool broughtFurther) {
    switch (record.merge) {
        case SaveMergeRule::Furthest:
        case SaveMergeRule::WithFurthest:
            // Both rules follow the one progression comparison made in Merge, so these records all
            // come from the same side wherever both sides have them.
            return Pick(device, brought, broughtFurther);
        case SaveMergeRule::Union: {
            // At most one side has the record here, so Pick returns that one whatever its last
            // argument says.
            if (!device || !brought) return Pick(device, brought, true);
            auto merged = Parsed<CollectablesManager::SaveData>(device);
            // Keeps the device's order and appends what is new: a, b on the device and b, c
            // brought give a, b, c.
            for (const auto& id : Parsed<CollectablesManager::SaveData>(brought).ownedCollectables)
                if (std::find(merged.ownedCollectables.begin(), merged.ownedCollectables.end(), id) ==
                    merged.ownedCollectables.end())
                    merged.ownedCollectables.push_back(id);
            // Nothing was added, so the device's own text is returned; writing the record out
            // again could differ in form alone and count as a change.
            if (merged.ownedCollectables == Parsed<CollectablesManager::SaveData>(device).ownedCollectables)
                return device;
            return engine::json::ToJson(merged);
        }
        case SaveMergeRule::EitherComplete:
            // Both tutorials' records have the same one field.
            return Pick(device, brought,
                        Parsed<FirstInTutorial::SaveData>(brought).isCompleted &&
                            !Parsed<FirstInTutorial::SaveData>(device).isCompleted);
        case SaveMergeRule::Later: {
            // Dates "YYYY-MM-DD" order as texts; a record of an older build without one is earlier.
            const auto mine = Parsed<DailyLevelManager::SaveData>(device).lastCompletedDate;
            const auto theirs = Parsed<DailyLevelManager::SaveData>(brought).lastCompletedDate;
            // Strictly later, so the same date on both sides keeps the device's record.
            return Pick(device, brought, theirs > mine);
        }
        case SaveMergeRule::Better: {
            if (!device || !brought) return Pick(device, brought, true);
            const auto mine = Parsed<LevelBestManager::SaveData>(device);
            const auto merged = LevelBestManager::Merged(mine, Parsed<LevelBestManager::SaveData>(brought));
            // Compared as serialised texts, both made the same way, so only a difference in
            // content replaces the device's stored text.
            if (engine::json::ToJson(merged) == engine::json::ToJson(mine)) return device;
            return engine::json::ToJson(merged);
        }
        case SaveMergeRule::EitherSet:
            // The brought flag is taken only when it adds something: 0 here and 1 brought gives 1,
            // while two set flags keep the device's number.
            return Pick(device, brought, Flag(brought) != 0 && Flag(device) == 0);
    }
    return device;
}

}  // namespace

SaveMerge::Result SaveMerge::Merge(const std::vector<engine::PrefEntry>& device,
                                   const std::vector<engine::PrefEntry>& brought) {
    Result result;
    const auto mine = Parsed<ProggressionManager::SaveData>(Lookup(device, ProggressionManager::kSaveKey));
    const auto theirs = Parsed<ProggressionManager::SaveData>(Lookup(brought, ProggressionManager::kSaveKey));
    // Strictly greater, so equal progress keeps the device's side.
    const bool broughtFurther = theirs.currentSumLevelIndex > mine.currentSumLevelIndex;
    result.progressionMoved = broughtFurther;
    // The index starts at 0 and the shown level at 1: index 4 here and 9 brought give level 5
    // before and level 10 after.
    result.levelBefore = mine.currentSumLevelIndex + 1;
    result.levelAfter = (broughtFurther ? theirs : mine).currentSumLevelIndex + 1;

    for (const SaveRecord& record : SaveRegistry::Records()) {
        const Value before = Lookup(device, record.key);
        const Value after = MergeOne(record, before, Lookup(brought, record.key), broughtFurther);
        // Neither side has the record, so there is nothing to keep or write.
        if (!after) continue;
        result.merged.push_back({std::string(record.key), *after});
        // The merged list above takes every record that has a value; writes and changes take only
        // those whose value differs from the device's, including records it lacked.
        if (after == before) continue;
        result.writes.push_back({std::string(record.key), *after});
        result.changes.push_back(fmt::format("{}: {} -> {}", record.key, Shown(before), Shown(after)));
    }
    return result;
}

}  // namespace catnook

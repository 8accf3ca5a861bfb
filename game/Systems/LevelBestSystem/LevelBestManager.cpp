/*
 * Keeps one entry per level id in a list that is searched linearly. Initialize loads the list and
 * drops unusable entries, and RecordWin folds each win into its entry and saves the whole record
 * at once. Merged joins two records by the same rules without touching the stored one.
 */
#include "game/Systems/LevelBestSystem/LevelBestManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/Systems/SaveLoadSystem/SLS.h"

namespace catnook {

namespace {

// A template so that one search serves both the const list, for Find, and the mutable one, for
// RecordWin and Merged.
template <class Levels>
auto FindIn(Levels& levels, std::string_view levelId) {
    return std::find_if(levels.begin(), levels.end(),
                        [&](const LevelBestManager::LevelBest& level) { return level.levelId == levelId; });
}

}  // namespace

void LevelBestManager::Initialize() {
    sls->LoadOver(kSaveKey, saveData);
    // A damaged entry is dropped rather than shown as a best nobody played.
    const auto damaged =
        std::remove_if(saveData.levels.begin(), saveData.levels.end(), [](const LevelBest& level) {
            // NaN compares false with everything, so "bestTime < 0" alone would let it through.
            return level.levelId.empty() || !std::isfinite(level.bestTime) || level.bestTime < 0 ||
                   level.fewestMisses < 0;
        });
    if (damaged != saveData.levels.end()) {
        // The count is taken before the erase, which invalidates `damaged`. The shortened list is
        // not saved here; it reaches storage with the next recorded win.
        engine::Log::Format(engine::LogLevel::Warning,
                            "Stored record \"{}\": {} damaged level entries dropped", kSaveKey,
                            saveData.levels.end() - damaged);
        saveData.levels.erase(damaged, saveData.levels.end());
    }
}

// The pointer leads into the list itself, so a RecordWin that adds a level can leave it dangling.
const LevelBestManager::LevelBest* LevelBestManager::Find(std::string_view levelId) const {
    const auto it = FindIn(saveData.levels, levelId);
    return it == saveData.levels.end() ? nullptr : &*it;
}

LevelBestManager::Outcome LevelBestManager::RecordWin(std::string_view levelId, float time, int misses) {
    Outcome outcome;
    outcome.time = std::max(0.0f, time);
    const auto level = FindIn(saveData.levels, levelId);
    if (level == saveData.levels.end()) {
        // A first win leaves previousBest empty, and isNewBest must then be true because
        // Outcome::best() would otherwise read the empty value.
        saveData.levels.push_back({std::string(levelId), outcome.time, misses, misses == 0});
        outcome.isNewBest = true;
    } else {
        outcome.previousBest = level->bestTime;
        // Compared before bestTime is lowered, or no win could count as faster. Equalling the best
        // is not a new best: 40 against 40 leaves the flag false.
        outcome.isNewBest = outcome.time < level->bestTime;
        level->bestTime = std::min(level->bestTime, outcome.time);
        level->fewestMisses = std::min(level->fewestMisses, misses);
        level->wonWithoutMiss = level->wonWithoutMiss || misses == 0;
    }
    sls->Save(kSaveKey, saveData);
    return outcome;
}

// Levels known to one side are kept as they are. The order of `mine` comes first, with levels only
// `theirs` has added behind it.
LevelBestManager::SaveData LevelBestManager::Merged(const SaveData& mine, const SaveData& theirs) {
    SaveData merged = mine;
    for (const LevelBest& brought : theirs.levels) {
        const auto it = FindIn(merged.levels, brought.levelId);
        if (it == merged.levels.end()) {
            merged.levels.push_back(brought);
            continue;
        }
        it->bestTime = std::min(it->bestTime, brought.bestTime);
        it->fewestMisses = std::min(it->fewestMisses, brought.fewestMisses);
        it->wonWithoutMiss = it->wonWithoutMiss || brought.wonWithoutMiss;
    }
    return merged;
}

std::string LevelBestManager::FormatTime(float seconds) {
    // Infinity and NaN show as "0:00", since casting them to int is undefined. Minutes do not roll
    // over into hours: 3725.9 becomes 3725 and then "62:05".
    const int whole = std::isfinite(seconds) ? static_cast<int>(std::max(0.0f, seconds)) : 0;
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

}  // namespace catnook

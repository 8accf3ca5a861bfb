/*
 * Reports level starts and outcomes, using a saved level number to keep a start from being
 * reported twice. LevelStart sets that number, and LevelWin and LevelFail clear it. Replays are
 * reported separately and leave it alone. Construct must supply both services before anything else
 * is called, as neither pointer is checked.
 */
#include "game/Systems/AnalyticsSystem/AnalyticsManager.h"

#include <cmath>

#include "engine/json/JsonObject.h"
#include "game/Systems/ProggressionSystem/ProggressionManager.h"
#include "game/Systems/SaveLoadSystem/SLS.h"
#include "sdk/Vantorell/Vantorell.h"

namespace catnook {

void AnalyticsManager::Construct(SLS* sls_, ProggressionManager* progression) {
    sls = sls_;
    proggressionManager = progression;
}

void AnalyticsManager::Initialize() {
    sls->LoadOver(saveKey, saveData);
}

int AnalyticsManager::CurrentLevelNumber() const {
    // The index counts from zero, so index 0 is reported as level 1.
    return proggressionManager->CurrentSumLevelIndex() + 1;
}

void AnalyticsManager::LevelStart() {
    const int level = CurrentLevelNumber();
    // If the game is closed during level 7, the loaded record still holds 7, so entering that
    // level again sends nothing.
    if (saveData.startedLevel == level) return;
    saveData.startedLevel = level;
    sls->Save(saveKey, saveData);
    vantorell::Vantorell::LevelStart(level, "");
    engine::Log::Format(engine::LogLevel::Info, "LevelStart {}", level);
}

void AnalyticsManager::LevelWin() {
    // The number is read at the moment of the call, so a win has to be reported before progression
    // moves on, or it would carry the next level's number.
    const int level = CurrentLevelNumber();
    saveData.startedLevel = -1;
    sls->Save(saveKey, saveData);
    vantorell::Vantorell::LevelComplete(level, "");
    engine::Log::Format(engine::LogLevel::Info, "LevelWin {}", level);
}

namespace {
// The replay event's context, written as JSON so any level id arrives whole.
struct ReplayContext {
    std::string level;
    std::uint32_t seed = 0;
    double time = 0;
    CATNOOK_FIELDS(ReplayContext, level, seed, time)
};
}  // namespace

// Rounding is done in double: 12.3456 s becomes 1234.56, then 1235, and is written as 12.35.
void AnalyticsManager::ReplayComplete(const std::string& levelId, std::uint32_t seed, float seconds) {
    // Hundredths of a second are all a report needs.
    const std::string context = engine::json::ToJson(
        ReplayContext{levelId, seed, std::round(static_cast<double>(seconds) * 100) / 100});
    vantorell::Vantorell::SendEvent("replay_complete", context);
    engine::Log::Format(engine::LogLevel::Info, "ReplayComplete {}", context);
}

void AnalyticsManager::LevelFail() {
    const int level = CurrentLevelNumber();
    // Clearing the guard lets a retry of the same level count as a new start.
    saveData.startedLevel = -1;
    sls->Save(saveKey, saveData);
    vantorell::Vantorell::LevelFail(level, "");
    engine::Log::Format(engine::LogLevel::Info, "LevelFail {}", level);
}

}  // namespace catnook

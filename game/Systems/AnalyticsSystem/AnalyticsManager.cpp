#include "game/Systems/AnalyticsSystem/AnalyticsManager.h"

#include <fmt/format.h>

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
    return proggressionManager->CurrentSumLevelIndex() + 1;
}

void AnalyticsManager::LevelStart() {
    const int level = CurrentLevelNumber();
    if (saveData.startedLevel == level) return;
    saveData.startedLevel = level;
    sls->Save(saveKey, saveData);
    vantorell::Vantorell::LevelStart(level, "");
    engine::Log::Format(engine::LogLevel::Info, "LevelStart {}", level);
}

void AnalyticsManager::LevelWin() {
    const int level = CurrentLevelNumber();
    saveData.startedLevel = -1;
    sls->Save(saveKey, saveData);
    vantorell::Vantorell::LevelComplete(level, "");
    engine::Log::Format(engine::LogLevel::Info, "LevelWin {}", level);
}

void AnalyticsManager::ReplayComplete(const std::string& levelId, std::uint32_t seed, float seconds) {
    const std::string context =
        fmt::format(R"({{"level":"{}","seed":{},"time":{:.2f}}})", levelId, seed, seconds);
    vantorell::Vantorell::SendEvent("replay_complete", context);
    engine::Log::Format(engine::LogLevel::Info, "ReplayComplete {}", context);
}

void AnalyticsManager::LevelFail() {
    const int level = CurrentLevelNumber();
    saveData.startedLevel = -1;
    sls->Save(saveKey, saveData);
    vantorell::Vantorell::LevelFail(level, "");
    engine::Log::Format(engine::LogLevel::Info, "LevelFail {}", level);
}

}  // namespace catnook

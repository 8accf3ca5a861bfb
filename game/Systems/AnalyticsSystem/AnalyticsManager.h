#pragma once
// Level start, win and fail reports with the player-facing level number, with a saved guard so
// the same level start is reported once even across restarts.

#include <cstdint>
#include <string>

#include "engine/json/Field.h"
#include "engine/object/Component.h"

namespace catnook {

class ProggressionManager;
class SLS;

class AnalyticsManager : public engine::Component {
public:
    static constexpr const char* saveKey = "AnalyticsSaveData";

    struct SaveData {
        int startedLevel = -1;
        CATNOOK_FIELDS(SaveData, startedLevel)
    };

    void Construct(SLS* sls, ProggressionManager* proggressionManager);
    void Initialize();

    void LevelStart();
    void LevelWin();
    void LevelFail();
    // A replay's win, which is no level event: "replay_complete" with the level, seed and time.
    void ReplayComplete(const std::string& levelId, std::uint32_t seed, float seconds);
    int StartedLevel() const { return saveData.startedLevel; }

    SaveData saveData;

private:
    int CurrentLevelNumber() const;
    SLS* sls = nullptr;
    ProggressionManager* proggressionManager = nullptr;
};

}  // namespace catnook

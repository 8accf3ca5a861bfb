#pragma once
// Times a campaign level's play on the game clock, from the intro's end to the last find, counts
// its misses, and on the win hands both to the level's best record and the win screen. The win
// raises OnWinLevel inside the win's batch, so the record is stored with the rest of the win. A
// replay's win also reports its draw.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/object/Component.h"

namespace catnook {

class AnalyticsManager;
class FindManager;
class GameplayLevelCanvas;
class ILevelSceneController;
class LevelBestManager;
class ReplaySession;

class LevelStopwatch : public engine::Component {
public:
    // The level's id, under which its best is kept.
    std::string levelId;

    void Construct(ILevelSceneController* levelController, FindManager* findManager,
                   LevelBestManager* levelBestManager, GameplayLevelCanvas* canvas,
                   ReplaySession* replaySession, AnalyticsManager* analyticsManager);
    void Initialize();

    // Seconds of play so far (0 before the level started).
    float Elapsed() const;
    int Misses() const { return misses; }
    // The time the last win took, for what the win reports beside the record.
    float WonTime() const { return wonTime; }

    bool initialized = false;

private:
    void ProcessWin();

    ILevelSceneController* levelController = nullptr;
    FindManager* findManager = nullptr;
    LevelBestManager* levelBestManager = nullptr;
    GameplayLevelCanvas* canvas = nullptr;
    ReplaySession* replaySession = nullptr;
    AnalyticsManager* analyticsManager = nullptr;
    std::vector<engine::Subscription> subscriptions;
    double startTime = 0;
    bool started = false;
    int misses = 0;
    float wonTime = 0;
};

}  // namespace catnook

/*
 * Measures a level by remembering the clock at its start event and subtracting on demand, while
 * miss clicks are counted beside it. The win event freezes the time, passes it with the misses to
 * the best record, and gives the outcome to the win screen. A win during a replay goes on to the
 * analytics.
 */
#include "game/Systems/LevelBestSystem/LevelStopwatch.h"

#include "engine/time/Time.h"
#include "game/Systems/AnalyticsSystem/AnalyticsManager.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/LevelBestSystem/LevelBestManager.h"
#include "game/Systems/LevelsSystem/ILevelSceneController.h"
#include "game/Systems/ReplaySystem/ReplaySession.h"
#include "game/UI/GameplayLevelUI/GameplayLevelCanvas.h"
#include "game/UI/GameplayLevelUI/WinUI.h"

namespace catnook {

void LevelStopwatch::Construct(ILevelSceneController* levelController_, FindManager* findManager_,
                               LevelBestManager* levelBestManager_, GameplayLevelCanvas* canvas_,
                               ReplaySession* replaySession_, AnalyticsManager* analyticsManager_) {
    replaySession = replaySession_;
    analyticsManager = analyticsManager_;
    levelController = levelController_;
    findManager = findManager_;
    levelBestManager = levelBestManager_;
    canvas = canvas_;
}

void LevelStopwatch::Initialize() {
    initialized = true;
    subscriptions.push_back(levelController->OnStartLevel.Subscribe([this] {
        // A repeated start event would restart the clock but leave the miss count standing.
        startTime = engine::Time::timeAsDouble();
        started = true;
    }));
    subscriptions.push_back(findManager->OnMissClick.Subscribe([this] { ++misses; }));
    subscriptions.push_back(levelController->OnWinLevel.Subscribe([this] { ProcessWin(); }));
}

float LevelStopwatch::Elapsed() const {
    // Subtracts in double and narrows only the difference, so a long-running clock does not cost
    // the result its precision.
    return started ? static_cast<float>(engine::Time::timeAsDouble() - startTime) : 0.0f;
}

void LevelStopwatch::ProcessWin() {
    wonTime = Elapsed();
    const auto outcome = levelBestManager->RecordWin(levelId, wonTime, misses);
    auto* winUI = canvas->WinUI();
    if (winUI) winUI->ShowTime(outcome);
    // A campaign win is done here; what follows needs a current replay.
    if (!replaySession || !replaySession->Current()) return;
    // A replay without a seed is reported as seed 0, but the win screen shows no seed for it.
    const std::uint32_t seed = replaySession->Current()->seed.value_or(0);
    analyticsManager->ReplayComplete(levelId, seed, wonTime);
    if (winUI && replaySession->Current()->seed) winUI->ShowSeed(seed);
}

}  // namespace catnook

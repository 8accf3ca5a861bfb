/*
 * Wraps one InGameTimer: the level's start event and Revive set it running, and its end is passed
 * on as OnTimeEnd. Construct has to come before Initialize, which subscribes to the timer made
 * there.
 */
#include "game/Systems/LevelTimerSystem/LevelTimerManager.h"

#include <algorithm>

#include "game/Systems/LevelsSystem/ILevelSceneController.h"

namespace catnook {

void LevelTimerManager::Construct(ILevelSceneController* levelController) {
    this->levelController = levelController;
    timer = std::make_unique<extensions::InGameTimer>(*this, levelTime);
}

void LevelTimerManager::Initialize() {
    initialized = true;
    startSubscription = levelController->OnStartLevel.Subscribe([this] { ProcessLevelStart(); });
    endSubscription = timer->OnTimerEnded.Subscribe([this] { ProcessTimeEnd(); });
}

float LevelTimerManager::TimeLeft() const {
    // Tells a timer that has not begun from one that has run out, as neither is working.
    if (!started) return levelTime;
    // The clamp hides an overshoot: a remainder of -0.01 reads as 0.
    return timer->IsWork() ? std::max(0.0f, timer->TimeToEnd()) : 0.0f;
}

void LevelTimerManager::ProcessLevelStart() {
    started = true;
    timer->Stop();
    timer->Start();
}

void LevelTimerManager::Revive(float seconds) {
    started = true;
    timer->SetWorkTime(seconds);
    timer->Stop();
    timer->Start();
}

void LevelTimerManager::ProcessTimeEnd() {
    onTimeEnd_.Invoke();
}

}  // namespace catnook

/*
 * Writes the level timer's remaining time into the label, once at Initialize and then on each
 * timer tick. Construct has to come first, since it supplies the timer and builds the format that
 * ShowTime uses.
 */
#include "game/UI/DailyLevelUI/LevelTimeUI.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/Label.h"
#include "game/Systems/LevelTimerSystem/LevelTimerManager.h"
#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationExtensions.h"

namespace catnook {

using Features::SimpleAnimation::SimpleAnimationExtensions;

void LevelTimeUI::Construct(LevelTimerManager* levelTimerManager) {
    this->levelTimerManager = levelTimerManager;
    // Both parts are padded with a zero, so 125 seconds reads 02:05.
    timeFormater.WithMinutes().WithZeroBefore();
    timeFormater.WithSeconds().WithZeroBefore();
    timeFormater.WithSplitter(":");
}

void LevelTimeUI::Initialize() {
    // Before the level starts the countdown has not begun: the level's whole time shows.
    ShowTime(levelTimerManager->TimeLeft());
    tickSubscription = levelTimerManager->Timer().OnTimerTick.Subscribe(
        [this](extensions::InGameTimer&, float timeToEnd) { ShowTime(timeToEnd); });
}

void LevelTimeUI::ShowTime(float timeToEnd) {
    // A time below zero is raised to 0, so the label ends at 00:00.
    if (timeText) timeText->text = timeFormater.Format(std::max(0.0f, timeToEnd));
}

void LevelTimeUI::Show() {
    SimpleAnimationExtensions::SetActiveWithAnimation(content);
}

void LevelTimeUI::Hide() {
    SimpleAnimationExtensions::SetInactiveWithAnimation(content);
}

// Switches the label off without the animation that Hide plays.
void LevelTimeUI::HideImmediately() {
    if (content) content->SetActive(false);
}

}  // namespace catnook

/*
 * Opens and closes the offer button on the manager's events and runs its countdown. Initialize
 * subscribes and starts with the content off, so Construct must have supplied the manager by then.
 * Show starts a routine that empties the bar frame by frame and tells the manager when the time is
 * up.
 */
#include "game/UI/GameplayLevelUI/MagicWandUI.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Systems/MagicWandSystem/MagicWandManager.h"
#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationExtensions.h"

namespace catnook {

using Features::SimpleAnimation::SimpleAnimationExtensions;

void MagicWandUI::Initialize() {
    showDelayEnd = magicWandManager->OnShowDelayEnd.Subscribe([this] { Show(); });
    buttonTimeEnd = magicWandManager->OnButtonActiveTimeEnd.Subscribe([this] { Hide(); });
    wandActivate = magicWandManager->OnWandActivate.Subscribe([this] { Hide(); });
    if (rvButton)
        clicked = rvButton->onClick.Subscribe([this] { magicWandManager->ProcessOnRVButtonClick(); });
    if (content) content->SetActive(false);
}

void MagicWandUI::Show() {
    SimpleAnimationExtensions::SetActiveWithAnimation(content);
    // Ends a countdown left from an earlier Show, so that two never lower currentTime together.
    StopRoutine(countdown);
    countdown = StartRoutine(CountdownRoutine());
}

void MagicWandUI::Hide() {
    SimpleAnimationExtensions::SetInactiveWithAnimation(content);
    StopRoutine(countdown);
}

engine::Routine<> MagicWandUI::CountdownRoutine() {
    const float activeTime = magicWandManager->WandActiveTime();
    currentTime = activeTime;
    while (true) {
        // With an active time of 8, 2 left fills a quarter of the bar; a time of zero gives an
        // empty bar and no division by zero.
        if (fillBar)
            fillBar->SetFillAmount(activeTime > 0 ? std::clamp(currentTime / activeTime, 0.0f, 1.0f) : 0);
        if (currentTime < 0) {
            magicWandManager->ProcessOnTimeEnd();
            co_return;
        }
        currentTime -= engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
}

}  // namespace catnook

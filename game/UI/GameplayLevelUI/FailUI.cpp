/*
 * Shows the fail screen and passes the player's one choice on as an event. Both buttons go through
 * Choose, which disables them before raising the matching event. They accept a press again after
 * the next Show, or when the owner calls AllowChoice while the screen is still up.
 */
#include "game/UI/GameplayLevelUI/FailUI.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationExtensions.h"

namespace catnook {

using Features::SimpleAnimation::SimpleAnimationExtensions;

void FailUI::Initialize() {
    if (content) content->SetActive(false);
    if (tryAgainButton)
        tryAgainSubscription = tryAgainButton->onClick.Subscribe([this] { Choose(onTryAgainClick_); });
    if (watchRVButton)
        watchRVSubscription = watchRVButton->onClick.Subscribe([this] { Choose(onWatchRVClick_); });
}

void FailUI::Show() {
    AllowChoice();
    SimpleAnimationExtensions::SetActiveWithAnimation(content);
}

void FailUI::Choose(engine::Event<>& choice) {
    // One choice per showing: a double tap must not report the fail, or ask for the ad, twice.
    SetChoosable(false);
    // Raised after the buttons are disabled, so a handler that calls AllowChoice during this call
    // leaves them enabled.
    choice.Invoke();
}

void FailUI::AllowChoice() {
    SetChoosable(true);
}

void FailUI::SetChoosable(bool choosable) {
    for (auto* button : {tryAgainButton, watchRVButton})
        if (button) button->interactable = choosable;
}

void FailUI::Hide() {
    SimpleAnimationExtensions::SetInactiveWithAnimation(content);
}

bool FailUI::IsShown() const {
    return content && content->activeSelf();
}

}  // namespace catnook

/*
 * Passes clicks on the two buttons on as events and shows or hides the content. What a click leads
 * to is left to the subscribers. Initialize starts the screen hidden and wires whichever buttons
 * are set.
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
        tryAgainSubscription = tryAgainButton->onClick.Subscribe([this] { onTryAgainClick_.Invoke(); });
    if (watchRVButton)
        watchRVSubscription = watchRVButton->onClick.Subscribe([this] { onWatchRVClick_.Invoke(); });
}

void FailUI::Show() {
    SimpleAnimationExtensions::SetActiveWithAnimation(content);
}

void FailUI::Hide() {
    SimpleAnimationExtensions::SetInactiveWithAnimation(content);
}

// Reads the content's own active flag; missing content counts as hidden.
bool FailUI::IsShown() const {
    return content && content->activeSelf();
}

}  // namespace catnook

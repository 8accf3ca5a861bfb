/*
 * Shows and hides the win screen by animating its content, after an optional sound; Initialize
 * switches the content off directly.
 */
#include "game/UI/GameplayLevelUI/WinUI.h"

#include "engine/object/GameObject.h"
#include "game/Systems/AudioSystem/AudioData.h"
#include "game/Systems/AudioSystem/AudioManager.h"
#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationExtensions.h"

namespace catnook {

using Features::SimpleAnimation::SimpleAnimationExtensions;

void WinUI::Initialize() {
    if (content) content->SetActive(false);
}

void WinUI::Show() {
    if (showAudio && audioManager) audioManager->PlayAudio(*showAudio);
    SimpleAnimationExtensions::SetActiveWithAnimation(content);
}

void WinUI::Hide() {
    SimpleAnimationExtensions::SetInactiveWithAnimation(content);
}

// No separate flag is kept: the answer is the content's own active state, and false without
// content.
bool WinUI::IsShown() const {
    return content && content->activeSelf();
}

}  // namespace catnook

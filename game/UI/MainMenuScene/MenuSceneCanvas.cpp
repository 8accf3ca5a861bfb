/*
 * Collects the menu's screens into pointers and passes the scene's initialisation on to them.
 * Construct has to run before Initialize, which skips each screen whose pointer is null without
 * reporting it. The input and background switches work on `content`, `bg` and `blackBG`, which
 * nothing here assigns, so they must be set from outside.
 */
#include "game/UI/MainMenuScene/MenuSceneCanvas.h"

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/UI/MainMenuScene/CampaignMapUI.h"
#include "game/UI/MainMenuScene/CollectableRewardUI.h"
#include "game/UI/MainMenuScene/CollectionUI.h"
#include "game/UI/MainMenuScene/DailyLevelUI.h"
#include "game/UI/MainMenuScene/HintCollectUI.h"
#include "game/UI/MainMenuScene/HintRewardUI.h"
#include "game/UI/MainMenuScene/MenuBackdrop.h"
#include "game/UI/MainMenuScene/MenuSettingsUI.h"
#include "game/UI/MainMenuScene/PlayLevelUI.h"
#include "game/UI/MainMenuScene/SettingProggressionUI.h"
#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationExtensions.h"

namespace catnook {

using Features::SimpleAnimation::SimpleAnimationExtensions;

void MenuSceneCanvas::Construct() {
    // The true argument includes inactive children, so a screen that starts hidden is still found.
    // One that isn't in the hierarchy leaves its pointer null.
    playLevelUI = gameObject().GetComponentInChildren<catnook::PlayLevelUI>(true);
    settingProggressionUI = gameObject().GetComponentInChildren<catnook::SettingProggressionUI>(true);
    hintCollectUI = gameObject().GetComponentInChildren<catnook::HintCollectUI>(true);
    hintRewardUI = gameObject().GetComponentInChildren<catnook::HintRewardUI>(true);
    collectableRewardUI = gameObject().GetComponentInChildren<catnook::CollectableRewardUI>(true);
    dailyLevelUI = gameObject().GetComponentInChildren<catnook::DailyLevelUI>(true);
    collectionUI = gameObject().GetComponentInChildren<catnook::CollectionUI>(true);
    menuSettingsUI = gameObject().GetComponentInChildren<catnook::MenuSettingsUI>(true);
    campaignMapUI = gameObject().GetComponentInChildren<catnook::CampaignMapUI>(true);
}

void MenuSceneCanvas::Initialize() {
    // The backdrop is searched for under `bg` and isn't kept, as only this step needs it. Without
    // this call its images would never get the current setting's sprites.
    if (bg)
        if (auto* backdrop = bg->GetComponentInChildren<MenuBackdrop>(true)) backdrop->Initialize();
    if (playLevelUI) playLevelUI->Initialize();
    if (settingProggressionUI) {
        // This screen is filled by two calls, the setting first and then the progress within it.
        settingProggressionUI->SetSetting();
        settingProggressionUI->SetProggress();
    }
    if (hintCollectUI) hintCollectUI->UpdateView();
    if (collectableRewardUI) collectableRewardUI->Initialize();
    if (hintRewardUI) hintRewardUI->Initialize();
    if (dailyLevelUI) dailyLevelUI->Initialize();
    if (collectionUI) collectionUI->Initialize();
    if (menuSettingsUI) menuSettingsUI->Initialize();
    if (campaignMapUI) campaignMapUI->Initialize();
}

void MenuSceneCanvas::SetInteractable(bool interactable) {
    if (content) content->interactable = interactable;
}

bool MenuSceneCanvas::IsInteractable() const {
    // Without a canvas group this stays false even after SetInteractable(true), which then has
    // nothing to switch.
    return content && content->interactable;
}

void MenuSceneCanvas::ShowBG(std::function<void()> callback) {
    // The two backgrounds are independent: showing one doesn't hide the other, so changing from
    // paw prints to black takes a call for each. The callback is handed to the animation helper,
    // and nothing here runs it directly.
    SimpleAnimationExtensions::SetActiveWithAnimation(bg, std::move(callback));
}

void MenuSceneCanvas::HideBG(std::function<void()> callback) {
    SimpleAnimationExtensions::SetInactiveWithAnimation(bg, std::move(callback));
}

void MenuSceneCanvas::ShowBlackBG(std::function<void()> callback) {
    SimpleAnimationExtensions::SetActiveWithAnimation(blackBG, std::move(callback));
}

void MenuSceneCanvas::HideBlackBG(std::function<void()> callback) {
    SimpleAnimationExtensions::SetInactiveWithAnimation(blackBG, std::move(callback));
}

}  // namespace catnook

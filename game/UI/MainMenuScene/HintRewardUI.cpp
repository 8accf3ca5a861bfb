/*
 * Shows a number of earned hints and pays them out once, either as they are or doubled after a
 * rewarded advertisement. Show stores the count and turns the buttons on; a claim turns them off,
 * grants the hints through HintGlobalData and hides the screen. Construct and Initialize must come
 * before the first Show.
 */
#include "game/UI/MainMenuScene/HintRewardUI.h"

#include <fmt/format.h>

#include "engine/object/GameObject.h"
#include "engine/object/Guarded.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIRaycast.h"
#include "game/Systems/AdsSystem/AdsManager.h"
#include "game/Systems/HintSystem/HintGlobalData.h"
#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationExtensions.h"
#include "sdk/VantorellApp/VantorellConfig.h"

namespace catnook {

using Features::SimpleAnimation::SimpleAnimationExtensions;

void HintRewardUI::Construct(MenuSceneCanvas* menuSceneCanvas, HintGlobalData* hintGlobalData,
                             AdsManager* adsManager) {
    this->menuSceneCanvas = menuSceneCanvas;
    this->hintGlobalData = hintGlobalData;
    this->adsManager = adsManager;
}

void HintRewardUI::Initialize() {
    if (content) content->SetActive(false);
    if (claimButton) claimSubscription = claimButton->onClick.Subscribe([this] { ProcessClaimClick(); });
    if (claimRVButton)
        claimRVSubscription = claimRVButton->onClick.Subscribe([this] { ProcessClaimRVClick(); });
}

void HintRewardUI::SetHeaderText(const std::string& text) {
    // Show leaves the header alone, so a text set here stays for later rewards until it is
    // replaced; an empty one brings the default back.
    if (headerText) headerText->text = text.empty() ? kDefaultHeader : text;
}

void HintRewardUI::Show(int count, std::function<void()> callback) {
    rewardCount = count;
    // The previous claim left both buttons off, so they have to be turned on again for each new
    // reward.
    SetClaimable(true);
    if (rewardCountText) rewardCountText->text = fmt::format(fmt::runtime(rewardCountFormat), count);
    SimpleAnimationExtensions::SetActiveWithAnimation(content, std::move(callback));
}

void HintRewardUI::ProcessClaimClick() {
    SetClaimable(false);
    Grant(rewardCount);
    Hide();
}

void HintRewardUI::ProcessClaimRVClick() {
    // Leaves before the buttons are turned off, so the plain claim still works when there are no
    // advertisements.
    if (!adsManager) return;
    // Must precede the request: if the callback ran at once with a failure, turning the buttons
    // off afterwards would leave nothing to press.
    SetClaimable(false);
    adsManager->ShowRewarded(vantorell::VantorellConfig::REW_X2_HINT,
                             engine::Guarded(this, [this](bool rewarded) {
                                 // A failed or cancelled advertisement leaves the screen open, and
                                 // the reward still to claim.
                                 if (!rewarded) {
                                     SetClaimable(true);
                                     return;
                                 }
                                 // The count is still the one Show stored, so a reward of 3 pays 6
                                 // here.
                                 Grant(2 * rewardCount);
                                 Hide();
                             }));
}

void HintRewardUI::SetClaimable(bool claimable) {
    // One claim per screen: the first press turns both buttons off, so a second tap during the
    // hide (or during the ad) grants nothing more.
    for (auto* button : {claimButton, claimRVButton})
        if (button) button->interactable = claimable;
}

void HintRewardUI::Grant(int hints) {
    if (hintGlobalData) hintGlobalData->ClaimHintReward(hints);
}

void HintRewardUI::Hide(std::function<void()> callback) {
    // Both claims grant before they hide, so listeners run after the hints were claimed and while
    // the icon is still in place to be measured by RewardIconPos.
    onHide_.Invoke();
    SimpleAnimationExtensions::SetInactiveWithAnimation(content, std::move(callback));
}

bool HintRewardUI::IsShown() const {
    return content && content->activeSelf();
}

// Gives the centre of the icon's screen rectangle with z at 0. Without an icon the result is the
// zero vector, the bottom left corner of the screen.
glm::vec3 HintRewardUI::RewardIconPos() const {
    return rewardIcon ? glm::vec3{engine::UIRaycast::ScreenRect(rewardIcon->gameObject()).center(), 0}
                      : glm::vec3(0);
}

}  // namespace catnook

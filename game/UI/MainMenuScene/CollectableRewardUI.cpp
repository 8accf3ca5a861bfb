/*
 * Runs the reward popup: Show fills in an animal and animates the content in, while Hide tells the
 * OnHide listeners and animates it out. Initialize has to run first, as it hides the content and
 * connects the close button.
 */
#include "game/UI/MainMenuScene/CollectableRewardUI.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIRaycast.h"
#include "game/Systems/CollectionSystem/Data/CollectableData.h"
#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationExtensions.h"

namespace catnook {

using Features::SimpleAnimation::SimpleAnimationExtensions;

void CollectableRewardUI::Initialize() {
    if (content) content->SetActive(false);
    if (closeButton)
        closeSubscription = closeButton->onClick.Subscribe([this] {
            // Once per screen: a second tap during the hide would move the return flow on twice.
            closeButton->interactable = false;
            Hide();
        });
}

// Null data still opens the panel, with the picture and texts it had before.
void CollectableRewardUI::Show(std::shared_ptr<CollectableData> data, std::function<void()> callback) {
    collectableData = std::move(data);
    // Undoes the lock set by the previous tap on the close button; without it the popup could be
    // closed by button only once.
    if (closeButton) closeButton->interactable = true;
    if (collectableData) {
        if (rewardIcon) rewardIcon->sprite = collectableData->Icon();
        if (rewardName) rewardName->text = collectableData->Name();
        if (rewardDescription) rewardDescription->text = collectableData->Description();
    }
    SimpleAnimationExtensions::SetActiveWithAnimation(content, std::move(callback));
}

void CollectableRewardUI::Hide(std::function<void()> callback) {
    // Listeners hear of the hide before its animation is requested; `callback` is handed to the
    // animation instead.
    onHide_.Invoke();
    SimpleAnimationExtensions::SetInactiveWithAnimation(content, std::move(callback));
}

bool CollectableRewardUI::IsShown() const {
    return content && content->activeSelf();
}

glm::vec3 CollectableRewardUI::RewardIconPos() const {
    return rewardIcon ? glm::vec3{engine::UIRaycast::ScreenRect(rewardIcon->gameObject()).center(), 0}
                      : glm::vec3(0);
}

}  // namespace catnook

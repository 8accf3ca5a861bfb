/*
 * Shows progress towards the next hint reward as a fill bar, a count and the reward's size.
 * Construct supplies the hint data and the progression manager, and UpdateView takes a snapshot of
 * both, so it has to be called again after either changes. Showing and hiding the panel does not
 * refresh it.
 */
#include "game/UI/MainMenuScene/HintCollectUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Systems/HintSystem/HintGlobalData.h"
#include "game/Systems/ProggressionSystem/ProggressionManager.h"
#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationExtensions.h"

namespace catnook {

using Features::SimpleAnimation::SimpleAnimationExtensions;

void HintCollectUI::Construct(HintGlobalData* hintGlobalData, ProggressionManager* proggressionManager) {
    this->hintGlobalData = hintGlobalData;
    this->proggressionManager = proggressionManager;
}

void HintCollectUI::UpdateView() {
    if (!hintGlobalData || !proggressionManager) return;
    const int start = hintGlobalData->startCompletedLevelsToGetHint();
    const int target = hintGlobalData->targetCompletedLevelsToGetHint();
    // Both numbers are counted from the start mark, not from the first level. With start 10,
    // target 15 and a current index of 12, done is 2 and needed is 5.
    const int done = proggressionManager->CurrentSumLevelIndex() - start;
    const int needed = target - start;
    // The cast comes before the division, as 2 / 5 in integers would be 0 instead of 0.4. An empty
    // span gives an empty bar rather than a division by zero. The clamp holds the bar within 0 to
    // 1, while the text below prints the raw numbers.
    if (progressFill)
        progressFill->SetFillAmount(needed == 0 ? 0
                                                : std::clamp(static_cast<float>(done) / needed, 0.0f, 1.0f));
    if (rewardCountText)
        rewardCountText->text =
            fmt::format(fmt::runtime(rewardCountTextFormat), hintGlobalData->HintRewardCount());
    if (targetCountText)
        targetCountText->text = fmt::format(fmt::runtime(targetCountTextFormat), done, needed);
}

void HintCollectUI::Show(std::function<void()> callback) {
    SimpleAnimationExtensions::SetActiveWithAnimation(content, std::move(callback));
}

void HintCollectUI::Hide(std::function<void()> callback) {
    SimpleAnimationExtensions::SetInactiveWithAnimation(content, std::move(callback));
}

void HintCollectUI::HideImmediately() {
    if (content) content->SetActive(false);
}

}  // namespace catnook

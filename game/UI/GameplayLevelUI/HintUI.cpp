#include "game/UI/GameplayLevelUI/HintUI.h"

#include <fmt/format.h>

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Systems/HintSystem/LevelHintManager.h"
#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationExtensions.h"

namespace catnook {

using Features::SimpleAnimation::SimpleAnimationExtensions;

void HintUI::Initialize() {
    if (hintButton)
        clicked = hintButton->onClick.Subscribe([this] { levelHintManager->ProccessHintButtonClick(true); });
    UpdateHintCount();
    hintLost = levelHintManager->OnHintLost.Subscribe([this] { UpdateHintCount(); });
    applyStart = levelHintManager->OnApplyStart.Subscribe([this] {
        if (hintButton) hintButton->interactable = false;
    });
    applyEnd = levelHintManager->OnApplyEnd.Subscribe([this] {
        if (hintButton) hintButton->interactable = true;
    });
}

void HintUI::UpdateHintCount() {
    const int count = levelHintManager->HintCount();
    if (hintCountText) hintCountText->text = fmt::format("{}", count);
    if (count > 0) return;
    // Only switch what is not yet switched, so a repeated update does not replay the animations.
    if (hintCountContent && hintCountContent->activeSelf())
        SimpleAnimationExtensions::SetInactiveWithAnimation(hintCountContent);
    if (hintRVContent && !hintRVContent->activeSelf())
        SimpleAnimationExtensions::SetActiveWithAnimation(hintRVContent);
}

engine::RectTransform* HintUI::UseHintButtonTransform() const {
    return hintButton ? hintButton->gameObject().rectTransform() : nullptr;
}

void HintUI::Show() {
    SimpleAnimationExtensions::SetActiveWithAnimation(content);
}

void HintUI::Hide() {
    SimpleAnimationExtensions::SetInactiveWithAnimation(content);
}

void HintUI::HideImmediately() {
    if (content) content->SetActive(false);
}

}  // namespace catnook

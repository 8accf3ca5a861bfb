/*
 * Ties the hint button and its badges to LevelHintManager. A click is handed to the manager, whose
 * events then refresh the count and lock or unlock the button. The widget stores no count of its
 * own, so UpdateHintCount asks the manager each time.
 */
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
        // Stays locked until OnApplyEnd, so another click cannot ask for a second hint while one
        // is being applied.
        if (hintButton) hintButton->interactable = false;
    });
    applyEnd = levelHintManager->OnApplyEnd.Subscribe([this] {
        if (hintButton) hintButton->interactable = true;
    });
}

void HintUI::UpdateHintCount() {
    const int count = levelHintManager->HintCount();
    if (hintCountText) hintCountText->text = fmt::format("{}", count);
    // With hints left the badges stay as they are; at zero the count badge gives way to
    // hintRVContent.
    if (count > 0) return;
    // The badges switch at once: a show of the widget replays the show animations of everything
    // below it that has one, which would bring a switched-off badge back.
    if (hintCountContent) hintCountContent->SetActive(false);
    if (hintRVContent) hintRVContent->SetActive(true);
}

engine::RectTransform* HintUI::UseHintButtonTransform() const {
    // Null when no button is set, so callers have to check.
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

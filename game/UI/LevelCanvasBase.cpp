/*
 * Keeps the parts common to level canvases: it looks up the widgets below the canvas, starts them,
 * and shows or hides the heads-up elements as a group. FindWidgets has to run before
 * InitializeWidgets and the accessors, which see null pointers until then. A canvas may lack some
 * widgets, so each use here checks its pointer first.
 */
#include "game/UI/LevelCanvasBase.h"

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/UI/GameplayLevelUI/ComboUI.h"
#include "game/UI/GameplayLevelUI/FailUI.h"
#include "game/UI/GameplayLevelUI/GameplaySettingsUI.h"
#include "game/UI/GameplayLevelUI/GoalUI.h"
#include "game/UI/GameplayLevelUI/HintUI.h"
#include "game/UI/GameplayLevelUI/LifeUI.h"
#include "game/UI/GameplayLevelUI/MagicWandUI.h"
#include "game/UI/GameplayLevelUI/MissUI.h"
#include "game/UI/GameplayLevelUI/WinUI.h"
#include "game/UI/LevelCanvasVariableHolder.h"
#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationExtensions.h"

namespace catnook {

using Features::SimpleAnimation::SimpleAnimationExtensions;

void LevelCanvasBase::FindWidgets() {
    myCanvasGroup = GetComponent<engine::CanvasGroup>();
    goalUI = GetComponentInChildren<catnook::GoalUI>(true);
    lifeUI = GetComponentInChildren<catnook::LifeUI>(true);
    missUI = GetComponentInChildren<catnook::MissUI>(true);
    hintUI = GetComponentInChildren<catnook::HintUI>(true);
    winUI = GetComponentInChildren<catnook::WinUI>(true);
    failUI = GetComponentInChildren<catnook::FailUI>(true);
    comboUI = GetComponentInChildren<catnook::ComboUI>(true);
    magicWandUI = GetComponentInChildren<catnook::MagicWandUI>(true);
    gameplaySettingsUI = GetComponentInChildren<catnook::GameplaySettingsUI>(true);
}

// Widgets that were not found are skipped, so calling this before FindWidgets does nothing.
void LevelCanvasBase::InitializeWidgets() {
    if (goalUI) goalUI->Initialize();
    if (lifeUI) lifeUI->Initialize();
    if (missUI) missUI->Initialize();
    if (hintUI) hintUI->Initialize();
    if (winUI) winUI->Initialize();
    if (failUI) failUI->Initialize();
    if (comboUI) comboUI->Initialize();
    if (magicWandUI) magicWandUI->Initialize();
    if (gameplaySettingsUI) gameplaySettingsUI->Initialize();
}

// Looked up on first use and then kept. While the component is missing the result is null and each
// call looks again.
LevelCanvasVariableHolder* LevelCanvasBase::Variables() {
    if (!levelCanvasVariableHolder) levelCanvasVariableHolder = GetComponent<LevelCanvasVariableHolder>();
    return levelCanvasVariableHolder;
}

void LevelCanvasBase::SetInteractable(bool isInteractable) {
    if (myCanvasGroup) myCanvasGroup->interactable = isInteractable;
}

// Without a canvas group the canvas counts as interactable, and SetInteractable has no effect on
// that answer.
bool LevelCanvasBase::interactable() const {
    return !myCanvasGroup || myCanvasGroup->interactable;
}

void LevelCanvasBase::ShowAllUI() {
    for (auto* element : hudElements) SimpleAnimationExtensions::SetActiveWithAnimation(element);
}

void LevelCanvasBase::HideAllUI() {
    for (auto* element : hudElements) SimpleAnimationExtensions::SetInactiveWithAnimation(element);
}

void LevelCanvasBase::CloseWindows() {
    if (gameplaySettingsUI) gameplaySettingsUI->HideWindowImmediately();
}

// Switches the elements off directly, with no hide animation to wait for; null entries are
// skipped.
void LevelCanvasBase::HideImmediatelyAllUI() {
    for (auto* element : hudElements)
        if (element) element->SetActive(false);
}

}  // namespace catnook

/*
 * Connects the in-level settings controls to SettingsManager. The switches start from the
 * manager's stored values, and a flip goes through the manager before the switch settles. The home
 * button closes an open window first and leaves the level afterwards. Construct has to supply the
 * manager before Initialize reads from it.
 */
#include "game/UI/GameplayLevelUI/GameplaySettingsUI.h"

#include "engine/object/GameObject.h"
#include "engine/object/Guarded.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/Systems/SettingsSystem/SettingsManager.h"
#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationExtensions.h"

namespace catnook {

using Features::SimpleAnimation::SimpleAnimationExtensions;

namespace {
// A switch shows the stored value and, when flipped, stores the manager's answer.
engine::Subscription Wire(engine::Toggle* view, bool stored, void (SettingsManager::*change)(bool&),
                          SettingsManager* manager) {
    // A missing switch gives an empty subscription, so a layout can leave one out.
    if (!view) return {};
    view->SetIsOn(stored, false);
    // The toggle's own new value is ignored: the manager's method writes the resulting value
    // through its reference, and the switch shows that.
    return view->onValueChanged.Subscribe([view, change, manager](bool) {
        bool value = false;
        (manager->*change)(value);
        view->SetIsOn(value, false);
    });
}
}  // namespace

void GameplaySettingsUI::Initialize() {
    music = Wire(musicView, settingsManager->MusicValue(), &SettingsManager::ChangeMusic, settingsManager);
    sound = Wire(soundView, settingsManager->SoundsValue(), &SettingsManager::ChangeSound, settingsManager);
    haptic =
        Wire(hapticView, settingsManager->HapticValue(), &SettingsManager::ChangeHaptic, settingsManager);
    if (openButton) opened = openButton->onClick.Subscribe([this] { ShowWindow(); });
    if (closeButton) closed = closeButton->onClick.Subscribe([this] { HideWindow(); });
    if (homeButton) home = homeButton->onClick.Subscribe([this] { ProcessHomeClick(); });
    // Closed without animation, so the window is not seen closing as the level opens.
    HideWindowImmediately();
}

void GameplaySettingsUI::ProcessHomeClick() {
    // The level is left once the window has closed, so the window never rides along the exit.
    if (!windowContent || !windowContent->activeInHierarchy()) {
        // With no window on screen there is no closing animation to wait for.
        settingsManager->HomeClick();
        return;
    }
    SimpleAnimationExtensions::SetInactiveWithAnimation(
        windowContent, engine::Guarded(this, [this] { settingsManager->HomeClick(); }));
}

void GameplaySettingsUI::ShowWindow() {
    SimpleAnimationExtensions::SetActiveWithAnimation(windowContent);
}

void GameplaySettingsUI::HideWindow() {
    SimpleAnimationExtensions::SetInactiveWithAnimation(windowContent);
}

void GameplaySettingsUI::HideWindowImmediately() {
    if (windowContent) windowContent->SetActive(false);
}

// Reads the window's own flag, while ProcessHomeClick asks activeInHierarchy; the two can differ
// when a parent is inactive.
bool GameplaySettingsUI::IsWindowShown() const {
    return windowContent && windowContent->activeSelf();
}

// The corner button is switched separately from the window; these three methods do not touch
// windowContent.
void GameplaySettingsUI::ShowButtonUI() {
    SimpleAnimationExtensions::SetActiveWithAnimation(buttonContent);
}

void GameplaySettingsUI::HideButtonUI() {
    SimpleAnimationExtensions::SetInactiveWithAnimation(buttonContent);
}

void GameplaySettingsUI::HideButtonImmediatelyUI() {
    if (buttonContent) buttonContent->SetActive(false);
}

}  // namespace catnook

/*
 * Adds a home button to the base settings window. A press closes the window with its animation and
 * calls HomeClick on the settings manager when that ends, or calls it directly if no window is
 * visible.
 */
#include "game/UI/GameplayLevelUI/GameplaySettingsUI.h"

#include "engine/object/GameObject.h"
#include "engine/object/Guarded.h"
#include "engine/ui/Button.h"
#include "game/Systems/SettingsSystem/SettingsManager.h"
#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationExtensions.h"

namespace catnook {

using Features::SimpleAnimation::SimpleAnimationExtensions;

void GameplaySettingsUI::Initialize() {
    MenuSettingsUI::Initialize();
    if (homeButton) homeSubscription = homeButton->onClick.Subscribe([this] { ProcessHomeClick(); });
}

void GameplaySettingsUI::ProcessHomeClick() {
    // The level is left once the window has closed, so the window never rides along the exit.
    if (!windowContent || !windowContent->activeInHierarchy()) {
        settingsManager->HomeClick();
        return;
    }
    // Guarded by this component, because a scene change can destroy it before the closing
    // animation ends.
    SimpleAnimationExtensions::SetInactiveWithAnimation(
        windowContent, engine::Guarded(this, [this] { settingsManager->HomeClick(); }));
}

bool GameplaySettingsUI::IsWindowShown() const {
    return windowContent && windowContent->activeSelf();
}

}  // namespace catnook

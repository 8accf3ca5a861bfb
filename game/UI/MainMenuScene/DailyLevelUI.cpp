#include "game/UI/MainMenuScene/DailyLevelUI.h"

#include <fmt/format.h>

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"
#include "game/UI/Global/Floating/FloatingUI.h"
#include "game/UI/Global/GlobalCanvas.h"
#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationExtensions.h"

namespace catnook {

using Features::SimpleAnimation::SimpleAnimationExtensions;

void DailyLevelUI::Initialize() {
    if (closedButtonContent) closedButtonContent->SetActive(true);
    if (openAtText) openAtText->text = fmt::format(fmt::runtime(openAtTextFormat), openAtLevel);
    if (closedButton) closedSubscription = closedButton->onClick.Subscribe([this] { ShowLockedWarning(); });
}

std::string DailyLevelUI::LockedWarning() const {
    return fmt::format(fmt::runtime(unlocksAtLevelWarningText), openAtLevel);
}

void DailyLevelUI::ShowLockedWarning() {
    auto* floating = globalCanvas ? globalCanvas->FloatingUI() : nullptr;
    if (!floating) return;
    // The default warning place: half the screen's width, seven tenths of its height.
    const glm::vec3 at{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.7f, 0};
    floating->ShowInfoFloatingView(at, LockedWarning());
}

void DailyLevelUI::ShowButtonUI(std::function<void()> callback) {
    SimpleAnimationExtensions::SetActiveWithAnimation(buttonContent, std::move(callback));
}

void DailyLevelUI::HideButtonUI(std::function<void()> callback) {
    SimpleAnimationExtensions::SetInactiveWithAnimation(buttonContent, std::move(callback));
}

void DailyLevelUI::HideButtonUIImmediately() {
    if (buttonContent) buttonContent->SetActive(false);
}

}  // namespace catnook

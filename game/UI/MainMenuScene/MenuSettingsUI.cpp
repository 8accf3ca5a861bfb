/*
 * Runs the settings window and the button that opens it. Initialize first shows the stored values
 * on the three switches, then subscribes to the buttons and ends with the window hidden. A tap on
 * a switch comes back with its view, which ProcessViewClick matches to a setting, changes and
 * redraws. Construct has to come earlier, because the stored values are read from the settings
 * manager.
 */
#include "game/UI/MainMenuScene/MenuSettingsUI.h"

#include "engine/object/GameObject.h"
#include "engine/time/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Systems/AdsSystem/AdsManager.h"
#include "game/Systems/SettingsSystem/SettingsManager.h"
#include "game/UI/MainMenuScene/SettingsView.h"
#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationExtensions.h"
#include "sdk/VantorellApp/VantorellConfig.h"

namespace catnook {

using Features::SimpleAnimation::SimpleAnimationExtensions;

void MenuSettingsUI::Construct(SettingsManager* settingsManager, AdsManager* adsManager,
                               GlobalCanvas* globalCanvas) {
    this->settingsManager = settingsManager;
    this->adsManager = adsManager;
    this->globalCanvas = globalCanvas;
}

void MenuSettingsUI::Initialize() {
    InitializeViews();
    if (versionText) versionText->text = engine::Application::version();
    if (openButton) openSubscription = openButton->onClick.Subscribe([this] { ProcessOnOpen(); });
    if (closeButton) closeSubscription = closeButton->onClick.Subscribe([this] { HideWindow(); });
    // One handler serves the three switches, since each event passes the view that was tapped.
    auto click = [this](SettingsView* view) { ProcessViewClick(view); };
    if (musicView) musicSubscription = musicView->OnButtonClick.Subscribe(click);
    if (soundView) soundSubscription = soundView->OnButtonClick.Subscribe(click);
    if (hapticView) hapticSubscription = hapticView->OnButtonClick.Subscribe(click);
    // Hidden without an animation, so the window does not play a closing effect as the menu
    // starts.
    HideWindowImmediately();
}

void MenuSettingsUI::InitializeViews() {
    if (!settingsManager) return;
    // Pairs each switch with its stored value. The list needs one common pair type, so a further
    // setting has to use the same view and value types.
    for (auto [view, value] : {std::pair{musicView, settingsManager->MusicValue()},
                               std::pair{soundView, settingsManager->SoundsValue()},
                               std::pair{hapticView, settingsManager->HapticValue()}}) {
        // A switch missing from the layout is passed over, and the others are still set up.
        if (!view) continue;
        view->Initialize();
        view->Show(value);
    }
}

// The window opens right after the advertisement is requested, without waiting for it to finish or
// checking whether one was shown.
void MenuSettingsUI::ProcessOnOpen() {
    if (adsManager) adsManager->ShowInterstitial(vantorell::VantorellConfig::INT_SETTINGS_CLICK);
    ShowWindow();
}

// The view's address decides which setting changes. What the view then shows is whatever value
// holds after the change call. A view that is none of the three returns early, so nothing is
// redrawn.
void MenuSettingsUI::ProcessViewClick(SettingsView* view) {
    if (!settingsManager || !view) return;
    bool value = false;
    if (view == musicView)
        settingsManager->ChangeMusic(value);
    else if (view == soundView)
        settingsManager->ChangeSound(value);
    else if (view == hapticView)
        settingsManager->ChangeHaptic(value);
    else
        return;
    view->Show(value);
}

void MenuSettingsUI::ShowWindow() {
    SimpleAnimationExtensions::SetActiveWithAnimation(windowContent);
}

void MenuSettingsUI::HideWindow() {
    SimpleAnimationExtensions::SetInactiveWithAnimation(windowContent);
}

void MenuSettingsUI::HideWindowImmediately() {
    if (windowContent) windowContent->SetActive(false);
}

void MenuSettingsUI::ShowButtonUI(std::function<void()> callback) {
    SimpleAnimationExtensions::SetActiveWithAnimation(buttonContent, std::move(callback));
}

void MenuSettingsUI::HideButtonUI(std::function<void()> callback) {
    SimpleAnimationExtensions::SetInactiveWithAnimation(buttonContent, std::move(callback));
}

void MenuSettingsUI::HideButtonImmediatelyUI() {
    if (buttonContent) buttonContent->SetActive(false);
}

}  // namespace catnook

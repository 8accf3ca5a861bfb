/*
 * Declares a settings window that can serve as a base class: Initialize is virtual and the
 * managers are protected. The button that opens the window and the window itself are separate
 * objects, so each can be shown or hidden without the other.
 */
#pragma once
// The menu's settings window: music, sounds and haptics switches and the app's version.

#include <functional>

#include "engine/core/Event.h"
#include "engine/object/Component.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace catnook {

class AdsManager;
class GlobalCanvas;
class SettingsManager;
class SettingsView;

class MenuSettingsUI : public engine::Component {
public:
    engine::GameObject* content = nullptr;
    engine::GameObject* buttonContent = nullptr;
    engine::GameObject* windowContent = nullptr;
    engine::Label* versionText = nullptr;
    SettingsView* musicView = nullptr;
    SettingsView* soundView = nullptr;
    SettingsView* hapticView = nullptr;
    engine::Button* openButton = nullptr;
    engine::Button* closeButton = nullptr;

    void Construct(SettingsManager* settingsManager, AdsManager* adsManager, GlobalCanvas* globalCanvas);
    // An override should call this version, as the subscriptions are private and are set up
    // nowhere else.
    virtual void Initialize();
    // Can be called again to bring the switches back in line with the stored settings.
    void InitializeViews();
    void ProcessOnOpen();
    void ProcessViewClick(SettingsView* view);
    void ShowWindow();
    void HideWindow();
    void HideWindowImmediately();
    void ShowButtonUI(std::function<void()> callback = {});
    void HideButtonUI(std::function<void()> callback = {});
    void HideButtonImmediatelyUI();

protected:
    SettingsManager* settingsManager = nullptr;
    AdsManager* adsManager = nullptr;
    GlobalCanvas* globalCanvas = nullptr;

private:
    // Held as members because the handlers capture this and must not outlive the component.
    engine::Subscription openSubscription;
    engine::Subscription closeSubscription;
    engine::Subscription musicSubscription;
    engine::Subscription soundSubscription;
    engine::Subscription hapticSubscription;
};

}  // namespace catnook

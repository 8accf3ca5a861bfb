#pragma once
// The in-level settings: a corner button opens a window with the music, sound and haptics
// switches and the home button, which closes the window and then asks the level to go home.

#include "engine/core/Event.h"
#include "engine/object/Component.h"

namespace engine {
class Button;
class GameObject;
class Toggle;
}  // namespace engine

namespace catnook {

class SettingsManager;

class GameplaySettingsUI : public engine::Component {
public:
    engine::GameObject* buttonContent = nullptr;
    engine::GameObject* windowContent = nullptr;
    engine::Button* openButton = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Button* homeButton = nullptr;
    engine::Toggle* musicView = nullptr;
    engine::Toggle* soundView = nullptr;
    engine::Toggle* hapticView = nullptr;

    void Construct(SettingsManager* settingsManager) { this->settingsManager = settingsManager; }
    void Initialize();
    void ProcessHomeClick();

    void ShowWindow();
    void HideWindow();
    void HideWindowImmediately();
    bool IsWindowShown() const;

    void ShowButtonUI();
    void HideButtonUI();
    void HideButtonImmediatelyUI();

private:
    SettingsManager* settingsManager = nullptr;
    engine::Subscription opened, closed, home, music, sound, haptic;
};

}  // namespace catnook

#pragma once
// The in-level settings: the menu's settings window, with the home button added, which closes
// the window and then asks the level to go home.

#include "engine/core/Event.h"
#include "game/UI/MainMenuScene/MenuSettingsUI.h"

namespace engine {
class Button;
}

namespace catnook {

class GameplaySettingsUI : public MenuSettingsUI {
public:
    engine::Button* homeButton = nullptr;

    void Initialize() override;
    void ProcessHomeClick();
    bool IsWindowShown() const;

private:
    engine::Subscription homeSubscription;
};

}  // namespace catnook

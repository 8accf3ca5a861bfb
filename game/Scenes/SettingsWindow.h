#pragma once
// Builds the settings window that the menu and the level both open: a dim over the whole screen
// and a card with the title, a labelled switch for music, sounds and haptics, the language row,
// the button to the accessibility page, the app's version at the bottom and a close button in the corner.
// Rows stack down from the title in the order they are added and the card grows with them, so another row is
// one more call. The accessibility page is a second card in the same window, shown in place of the first.

#include "game/UI/MainMenuScene/AccessibilityPageUI.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace catnook {

class LanguageSettingUI;
class MenuSettingsUI;
class SettingsView;

class SettingsWindow {
public:
    // Builds the window under the screen's object (laid out in the safe area) and hands its
    // parts to the screen.
    SettingsWindow(engine::GameObject& screen, MenuSettingsUI& ui);

    // A labelled switch row: its icon, its caption and the switch that shows on or off.
    SettingsView& AddSwitch(const char* name, const char* caption, const char* icon);
    // A row with a captioned button.
    engine::Button& AddButton(const char* name, const char* caption);
    // An empty row `height` tall, the card's width less its margins, for content of its own.
    engine::GameObject& AddRow(const char* name, float height);

private:
    struct Page {
        engine::GameObject* card = nullptr;
        // Card height taken by the title and the rows so far.
        float used = 0;
    };
    static Page Card(engine::GameObject& window, const char* name, const char* title);
    static engine::GameObject& Row(Page& page, const char* name, float height);
    static SettingsView& Switch(Page& page, const char* name, const char* caption, const char* icon);
    static AccessibilityPageUI::Stepper Stepper(Page& page, const char* name, const char* caption);
    static engine::Button& ButtonRow(Page& page, const char* name, const char* caption);
    void AccessibilityPage(engine::GameObject& window, AccessibilityPageUI& ui);
    void LanguageRow(LanguageSettingUI& ui);

    Page first_;
};

}  // namespace catnook

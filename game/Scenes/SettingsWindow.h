#pragma once
// Builds the settings window that the menu and the level both open: a dim over the whole screen
// and a card with the title, a labelled switch for music, sounds and haptics, the app's version
// at the bottom and a close button in the corner. Rows stack down from the title in the order
// they are added and the card grows with them, so another row is one more call.

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace catnook {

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

    engine::GameObject* card_ = nullptr;
    // Card height taken by the title and the rows so far.
    float used_ = 0;
};

}  // namespace catnook

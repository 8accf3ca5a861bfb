#pragma once
// Builds the daily puzzle's button at the bottom left, above the banner (closed, open or
// completed), and its two windows over the menu: play today's puzzle, or come back tomorrow.

namespace engine {
class GameObject;
}

namespace catnook {

class DailyLevelUI;

struct DailyLevelScreen {
    // Builds the button under `content`; the windows are added by BuildWindows, later, so they lie
    // above every menu button.
    static DailyLevelUI& Build(engine::GameObject& content);
    static void BuildWindows(engine::GameObject& content, DailyLevelUI& ui);
};

}  // namespace catnook

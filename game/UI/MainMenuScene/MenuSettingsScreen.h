#pragma once
// Builds the settings button at the bottom right of the menu and the settings window it opens,
// with the progress transfer row.

namespace engine {
class GameObject;
}

namespace catnook {

struct MenuSettingsScreen {
    static void Build(engine::GameObject& content);
};

}  // namespace catnook

#pragma once
// Builds the setting panel at the top of the menu: the setting's icon and name over its
// level bar. Its own canvas lets it stay above the black background while the menu leaves.

namespace engine {
class GameObject;
}

namespace catnook {

struct SettingProggressionScreen {
    static void Build(engine::GameObject& content);
};

}  // namespace catnook

#pragma once
// Builds the menu's backgrounds: paw prints drifting slowly up and to the left behind the
// menu with the current setting's sky and horizon washed into the cream, and the black cover
// the menu fades to when it leaves.

namespace engine {
class GameObject;
}

namespace catnook {

struct MenuBackgroundScreen {
    // Returns the paw-print background.
    static engine::GameObject& Build(engine::GameObject& canvas);
    static engine::GameObject& BuildBlack(engine::GameObject& canvas);
};

}  // namespace catnook

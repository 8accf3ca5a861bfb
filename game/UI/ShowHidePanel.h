#pragma once
// Screens and widgets are shown and hidden through the animation entry points; an element gets
// the helpers those look for here, so its preset animations (when it has any) play and its
// callbacks arrive when they have ended.

namespace engine {
class GameObject;
}

namespace catnook {

struct ShowHidePanel {
    static void Make(engine::GameObject& element);
};

}  // namespace catnook

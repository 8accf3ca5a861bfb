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
    // Make, plus the motion of a screen's panel (ScreenMotion's pop in and out, the built-in one
    // until the screen applies its own). Needs a CanvasGroup on the element, which it adds when
    // missing.
    static void Pop(engine::GameObject& element);
};

}  // namespace catnook

#pragma once
// Draws a label: its laid-out text in its colour, faded by the canvas groups above it; a label
// animated per character with each character in its own look.

namespace engine {
class Component;
}

namespace catnook::frontend {

struct UIDrawContext;

class LabelDrawer {
public:
    static void Draw(UIDrawContext& context, const engine::Component& component);
};

}  // namespace catnook::frontend

#pragma once
// Draws an image: a solid rectangle without a sprite; the painted rounded shapes for "panel",
// "circle" and buttons; any other sprite from its SVG file, simple, filled from the left or
// sliced (corners kept at their size). A button's image shows it pressed or disabled.

namespace engine {
class Component;
}

namespace catnook::frontend {

struct UIDrawContext;

class ImageDrawer {
public:
    static void Draw(UIDrawContext& context, const engine::Component& component);
};

}  // namespace catnook::frontend

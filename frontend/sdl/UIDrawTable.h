#pragma once
// Which function draws each kind of UI component, found by the component's exact type. The
// renderer walks the canvases and asks the table; a new widget registers its own function here
// (Register<MyWidget>(&MyWidgetDrawer::Draw)) instead of growing the renderer.

#include <typeindex>

namespace engine {
class Component;
}

namespace catnook::frontend {

struct UIDrawContext;

class UIDrawTable {
public:
    using DrawFunction = void (*)(UIDrawContext& context, const engine::Component& component);

    template <class T>
    static void Register(DrawFunction draw) {
        Register(std::type_index(typeid(T)), draw);
    }
    static void Register(std::type_index type, DrawFunction draw);
    // Null for components that draw nothing.
    static DrawFunction Find(const engine::Component& component);
};

}  // namespace catnook::frontend

#pragma once
// A pooled label that other screens show at a screen point and hide themselves.

#include "engine/object/Component.h"

namespace engine {
class GameObject;
}

namespace catnook {

class FloatingView : public engine::Component {
public:
    engine::GameObject* content = nullptr;

    // Hides the content and returns the view to its pool.
    void Hide();

protected:
    void ShowContent();
};

}  // namespace catnook

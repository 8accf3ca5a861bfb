#pragma once
// What every pooled floating element placed at a point shares: its content, which whoever placed
// it shows and hides, and the way back to its pool. The message views add their label; the miss
// markers are this alone.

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

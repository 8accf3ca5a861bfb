#pragma once
// A clickable UI element: raises onClick when clicked while it and its canvas groups allow it.

#include "engine/core/Event.h"
#include "engine/object/Component.h"

namespace engine {

class Button : public Component {
public:
    bool interactable = true;
    Sink<> onClick{onClick_};

    // Whether a click now would be taken: active, enabled, interactable, and not switched off
    // by a canvas group above it.
    bool IsInteractable() const;
    // Raises onClick if the button is interactable; returns whether it did.
    bool Click();

protected:
    // What a kind of button does on a click, before onClick is raised.
    virtual void Clicked() {}

private:
    Event<> onClick_;
};

}  // namespace engine

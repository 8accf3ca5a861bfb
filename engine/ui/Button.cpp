/*
 * Turns a click into the subclass hook followed by the event, provided the button and its canvas
 * groups allow interaction.
 */
#include "engine/ui/Button.h"

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Button::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::EffectiveFor(gameObject()).interactable;
}

bool Button::Click() {
    if (!IsInteractable()) return false;
    Clicked();
    onClick_.Invoke();
    return true;
}

}  // namespace engine

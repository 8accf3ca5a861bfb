/*
 * Switches a pooled label's content on for derived views, and off again before the object is
 * despawned.
 */
#include "game/UI/Global/Floating/FloatingView.h"

#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"

namespace catnook {

void FloatingView::ShowContent() {
    if (content) content->SetActive(true);
}

void FloatingView::Hide() {
    if (content) content->SetActive(false);
    engine::Engine::Current().pool().Despawn(&gameObject());
}

}  // namespace catnook

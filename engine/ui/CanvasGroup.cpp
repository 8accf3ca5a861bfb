/*
 * Combines group settings by walking from an object up through its parents.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/object/GameObject.h"

namespace engine {

CanvasGroup::Effective CanvasGroup::EffectiveFor(const GameObject& object) {
    Effective e;
    for (const GameObject* o = &object; o; o = o->parent()) {
        auto* g = o->GetComponent<CanvasGroup>();
        if (!g || !g->enabled()) continue;
        e.alpha *= g->alpha;
        e.interactable = e.interactable && g->interactable;
        e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
        // Stops after this group's own values are applied: alpha 0.5 here under a parent's 0.5
        // stays 0.5, not 0.25.
        if (g->ignoreParentGroups) break;
    }
    return e;
}

}  // namespace engine

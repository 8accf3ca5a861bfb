#pragma once
// Component searches the engine's own lookups do not offer: nearest-first through the
// descendants, and up the ancestors with or without the object itself.

#include <deque>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace extensions {

class ComponentExtensions {
public:
    ComponentExtensions() = delete;

    // Breadth first from context's object (or its children with excludeSelf), inactive objects
    // included; null when none carries a T.
    template <class T>
    static T* GetComponentInChildrenBFS(const engine::Component& context, bool excludeSelf) {
        std::deque<const engine::GameObject*> queue;
        const auto& self = context.gameObject();
        if (excludeSelf)
            for (std::size_t i = 0; i < self.childCount(); ++i) queue.push_back(&self.GetChild(i));
        else
            queue.push_back(&self);
        while (!queue.empty()) {
            const auto* object = queue.front();
            queue.pop_front();
            if (auto* found = object->GetComponent<T>()) return found;
            for (std::size_t i = 0; i < object->childCount(); ++i) queue.push_back(&object->GetChild(i));
        }
        return nullptr;
    }

    // The first T on context's object or an ancestor (inactive ones only with includeInactive).
    // With excludeSelf, a T found on context's own object counts as none.
    template <class T>
    static T* GetComponentInParent(const engine::Component& context, bool excludeSelf, bool includeInactive) {
        for (auto* object = &context.gameObject(); object; object = object->parent()) {
            if (!includeInactive && !object->activeInHierarchy()) continue;
            if (auto* found = object->GetComponent<T>())
                return excludeSelf && object == &context.gameObject() ? nullptr : found;
        }
        return nullptr;
    }
};

}  // namespace extensions

/*
 * Static helpers that keep no state and act on the objects passed in. Weak component links are
 * tested before use, transforms are reparented or walked upwards through their parents, and layer
 * masks are read as 32 separate bits.
 */
#include <bit>

#include "engine/object/Transform.h"
#include "extensions/ObjectExtensions.h"

namespace extensions {

void ObjectExtensions::SetActive(const engine::Ref<engine::Component>& component) {
    if (component) component->gameObject().SetActive(true);
}

void ObjectExtensions::SetInactive(const engine::Ref<engine::Component>& component) {
    if (component) component->gameObject().SetActive(false);
}

void ObjectExtensions::ParentAndReset(engine::Transform& transform, engine::Transform* parent,
                                      bool resetPosition, bool resetRotation, bool resetScale) {
    // Parenting comes first because it keeps the world placement by adjusting the local values;
    // resetting before it would be undone. A null parent detaches the object.
    transform.gameObject().SetParent(parent ? &parent->gameObject() : nullptr, true);
    if (resetPosition) transform.localPosition = glm::vec3(0);
    if (resetRotation) transform.localRotation = glm::quat(1, 0, 0, 0);
    if (resetScale) transform.localScale = glm::vec3(1);
}

void ObjectExtensions::DestroyAllChildren(engine::Transform& transform) {
    auto& object = transform.gameObject();
    for (std::size_t i = 0; i < object.childCount(); ++i) engine::GameObject::Destroy(&object.GetChild(i));
}

int ObjectExtensions::GetParentsCount(const engine::Transform& transform) {
    int count = 0;
    // The transform itself is not counted, so a root gives 0 and its grandchild gives 2.
    for (auto* t = transform.parent(); t; t = t->parent()) ++count;
    return count;
}

std::vector<glm::vec3>& ObjectExtensions::TransformPoints(std::vector<glm::vec3>& localPoints,
                                                          const engine::Transform& parent) {
    for (auto& p : localPoints) p = parent.TransformPoint(p);
    return localPoints;
}

bool ObjectExtensions::StopCoroutineSafe(engine::Component& owner, engine::RoutineHandle& routine) {
    if (!routine.Lock()) return false;
    owner.StopRoutine(routine);
    return true;
}

bool ObjectExtensions::Contains(std::int32_t layerMask, int layer) {
    // The second modulo brings negative layers into 0..31, since % keeps the sign: 33 gives 1 and
    // -1 gives 31. A negative shift count would be undefined.
    const int bit = ((layer % 32) + 32) % 32;
    return (static_cast<std::uint32_t>(layerMask) >> bit & 1u) != 0;
}

int ObjectExtensions::GetLayerNumber(std::int32_t mask) {
    // A negative mask has bit 31 set, so 31 is its highest bit; 0 has no bit and would otherwise
    // give -1. For 12 (binary 1100) the width is 4 and the result 3.
    if (mask <= 0) return 31;
    return std::bit_width(static_cast<std::uint32_t>(mask)) - 1;
}

}  // namespace extensions

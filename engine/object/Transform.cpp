/*
 * Converts between world values and the parent-relative ones stored on each transform, and lays
 * out UI rectangles. World queries recurse through parent() up to the root, where local and world
 * values coincide. The setters invert the parent's part of that chain and write only the local
 * field, so children move along.
 */
#include "engine/object/Transform.h"

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"

namespace engine {

void Transform::SetPosition(const glm::vec3& world) {
    auto* p = parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

glm::quat Transform::rotation() const {
    auto* p = parent();
    return p ? p->rotation() * localRotation : localRotation;
}

// World rotation is parent times local, so the parent's inverse goes on the left; quaternion
// products do not commute.
void Transform::SetRotation(const glm::quat& world) {
    auto* p = parent();
    localRotation = p ? glm::inverse(p->rotation()) * world : world;
}

glm::vec3 Transform::lossyScale() const {
    auto* p = parent();
    return p ? p->lossyScale() * localScale : localScale;
}

// Level by level rather than with the lossy world scale: an ancestor's non-uniform scale has to
// apply after the rotations below it.
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    auto* p = parent();
    glm::vec3 inParent = p ? p->InverseTransformPoint(world) : world;
    glm::vec3 v = glm::inverse(localRotation) * (inParent - localPosition);
    const glm::vec3& s = localScale;
    // An axis scaled to zero cannot be inverted and maps to 0 instead of dividing by zero.
    return {s.x != 0 ? v.x / s.x : 0, s.y != 0 ? v.y / s.y : 0, s.z != 0 ? v.z / s.z : 0};
}

// Example: parent width 200, anchors 0 to 1, pivot 0.5, sizeDelta -20: width 180, x = 100 - 90 =
// 10.
Rect RectTransform::RectIn(glm::vec2 parentSize) const {
    glm::vec2 aMin = anchorMin * parentSize;
    glm::vec2 aMax = anchorMax * parentSize;
    glm::vec2 size = (aMax - aMin) + sizeDelta;
    glm::vec2 anchorPoint = aMin + (aMax - aMin) * pivot;
    glm::vec2 origin = anchorPoint + anchoredPosition - size * pivot;
    return {origin.x, origin.y, size.x, size.y};
}

Rect RectTransform::WorldRect(glm::vec2 rootSize) const {
    auto* p = parent();
    auto* rp = dynamic_cast<RectTransform*>(p);
    if (!rp) return RectIn(rootSize);
    Rect parentRect = rp->WorldRect(rootSize);
    Rect r = RectIn({parentRect.width, parentRect.height});
    r.x += parentRect.x;
    r.y += parentRect.y;
    return r;
}

}  // namespace engine

#pragma once
// Engine objects: activation through weak links, parenting, children, world points, routines,
// layer masks and component look-ups into variables.

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace extensions {

class ObjectExtensions {
public:
    ObjectExtensions() = delete;

    // Nothing when the component no longer exists.
    static void SetActive(const engine::Ref<engine::Component>& component);
    static void SetInactive(const engine::Ref<engine::Component>& component);
    static void SetActive(engine::GameObject& object) { object.SetActive(true); }
    static void SetInactive(engine::GameObject& object) { object.SetActive(false); }
    // Parents keeping the world placement, then resets what is asked.
    static void ParentAndReset(engine::Transform& transform, engine::Transform* parent,
                               bool resetPosition = true, bool resetRotation = true, bool resetScale = true);
    static void DestroyAllChildren(engine::Transform& transform);
    static int GetParentsCount(const engine::Transform& transform);
    // From parent's local space to world space, in place.
    static std::vector<glm::vec3>& TransformPoints(std::vector<glm::vec3>& localPoints,
                                                   const engine::Transform& parent);
    // Stops the routine when there is one; true when there was.
    static bool StopCoroutineSafe(engine::Component& owner, engine::RoutineHandle& routine);
    // Whether the bit (layer modulo 32) is set.
    static bool Contains(std::int32_t layerMask, int layer);
    // The highest set bit; 31 for a mask of 0 or below.
    static int GetLayerNumber(std::int32_t mask);
    template <class T>
    static T* GetComponent(const engine::Component& target, T*& variable) {
        return variable = target.GetComponent<T>();
    }
    template <class T>
    static T* GetComponentInChildren(const engine::Component& target, T*& variable) {
        return variable = target.GetComponentInChildren<T>();
    }
    template <class T>
    static void GetComponentsInChildren(const engine::Component& target, std::vector<T*>& variable) {
        variable = target.gameObject().GetComponentsInChildren<T>();
    }
};

}  // namespace extensions

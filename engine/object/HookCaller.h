#pragma once
// Engine-internal access to the protected lifecycle hooks of components.

#include "engine/object/Component.h"

namespace engine {

struct HookCaller {
    static void Awake(Component& c) { c.Awake(); }
    static void OnEnable(Component& c) { c.OnEnable(); }
    static void OnDisable(Component& c) { c.OnDisable(); }
    static void Start(Component& c) { c.Start(); }
    static void Update(Component& c) { c.Update(); }
    static void LateUpdate(Component& c) { c.LateUpdate(); }
    static void OnDestroy(Component& c) { c.OnDestroy(); }
};

}  // namespace engine

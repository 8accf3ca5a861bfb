#pragma once
// Building hierarchies without running their hooks, then activating them in one go:
//   1. ActivationListener::BeforeAwake on every listener (service contexts bind and inject here),
//   2. Awake and OnEnable on every active component, in hierarchy order,
//   3. ActivationListener::AfterAwake (installers initialise their services here).
// Scenes and instantiated prefabs are activated this way, so injection precedes creation steps.

#include <span>

namespace engine {

class GameObject;

class ActivationListener {
public:
    virtual ~ActivationListener() = default;
    virtual void BeforeAwake() {}
    virtual void AfterAwake() {}
};

// While one of these lives, new objects and components receive no hooks.
class HookSuspension {
public:
    HookSuspension();
    ~HookSuspension();
    HookSuspension(const HookSuspension&) = delete;
    HookSuspension& operator=(const HookSuspension&) = delete;
    static bool Active();

private:
    static inline int depth_ = 0;
};

void ActivateHierarchies(std::span<GameObject* const> roots);

}  // namespace engine

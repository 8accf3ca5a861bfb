#pragma once
// Component: behaviour attached to a GameObject, with the lifecycle hooks the frame loop calls:
//   Awake      once, when its object is first active in the hierarchy (after injection)
//   OnEnable   each time it becomes active and enabled; OnDisable when it stops being so
//   Start      once, before its first Update
//   Update, LateUpdate   every frame while active and enabled
//   OnDestroy  once, when it is destroyed (only if it was awoken)
// Exceptions thrown from a hook are caught by the engine and logged at exception level.

#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class Container;
class GameObject;
class Transform;

class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const { return *transform_; }
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // False once the component was destroyed (also while its destruction is pending).
    bool alive() const { return !destroyPending_; }

    // Starts a routine owned by this component; it stops when stopped through the handle, when
    // the component is destroyed or when its object becomes inactive. Starting one on an
    // inactive object is refused with an error.
    RoutineHandle StartRoutine(Routine<> routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Shared with Ref<T>: expires when the component is destroyed.
    const std::shared_ptr<const void>& LivenessToken() const { return alive_; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Engine;
    friend struct HookCaller;
    using InjectorFn = void (*)(Component&, const Container&);

    GameObject* owner_ = nullptr;
    Transform* transform_ = nullptr;  // the owner's, cached: hot in per-frame queries
    bool enabled_ = true;
    bool awoken_ = false;
    bool hooked_ = false;  // OnEnable delivered, OnDisable pending; in the frame loop's list
    bool started_ = false;
    bool destroyPending_ = false;
    bool destroyed_ = false;
    InjectorFn injector_ = nullptr;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::shared_ptr<const void> alive_ = std::make_shared<char>(0);
};

}  // namespace engine

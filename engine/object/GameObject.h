#pragma once
// GameObject: a named node of a scene hierarchy that owns its children and its components.
// Lookups walk the hierarchy depth first, parent before children, components in the order they
// were added ("hierarchy order"). Destruction is deferred to the end of the frame.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/di/Container.h"
#include "engine/object/Component.h"
#include "engine/object/RectTransform.h"

namespace engine {

class Scene;

class GameObject {
public:
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // A new object under parent, or at the root of the scene being built (else the active
    // scene) when parent is null. UI objects get a RectTransform.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    static GameObject& CreateUI(std::string name, GameObject* parent = nullptr);
    // Marks the object (with its children) or the component for destruction at frame end.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Moves a root object to the scene that survives single-mode scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool alive() const { return !destroyPending_; }

    Transform& transform() const { return *transform_; }
    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(transform_.get()); }

    GameObject* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject& GetChild(std::size_t i) const { return *children_.at(i); }
    // The direct child with this name, or a path of names separated by '/'; null if none.
    GameObject* Find(std::string_view path) const;
    // Moves this object under a new parent (null: the root of its scene), keeping its world
    // position when asked.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    Scene* scene() const { return scene_; }

    template <class T, class... A>
    T& AddComponent(A&&... args);

    template <class T>
    T* GetComponent() const;
    // Self first, then the children depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls fn(object) for this object and every descendant, in hierarchy order.
    template <class F>
    void ForEachInHierarchy(F&& fn, bool includeInactive = true);

    // Injects every component of this hierarchy that has a Construct method, in hierarchy order.
    // A component whose services are not all bound is logged, disabled and skipped.
    void InjectHierarchy(const Container& container);

    const std::shared_ptr<const void>& LivenessToken() const { return alive_; }

private:
    friend class Component;
    friend class Engine;
    friend class Scene;
    friend class SceneManager;
    friend void ActivateHierarchies(std::span<GameObject* const> roots);
    GameObject(std::string name, bool ui);
    static GameObject& Make(std::string name, GameObject* parent, bool ui);

    void AttachComponent(std::unique_ptr<Component> c, Component::InjectorFn injector);
    // Delivers the hooks that the current activation state calls for, down the hierarchy.
    void RefreshHooks();
    void RefreshComponent(Component& c, bool objectActive);
    // OnDisable and OnDestroy for the whole hierarchy, routines stopped, links expired.
    void RunDestroyHooks();
    static void RunDestroyHooks(Component& c);
    std::unique_ptr<GameObject> DetachFromOwner();
    void AdoptChild(std::unique_ptr<GameObject> child);

    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::unique_ptr<Transform> transform_;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<const void> alive_ = std::make_shared<char>(0);
};

namespace detail {
template <class T>
void InjectThunk(Component& c, const Container& container) {
    container.Inject(static_cast<T&>(c));
}
}  // namespace detail

template <class T, class... A>
T& GameObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *owned;
    Component::InjectorFn injector = nullptr;
    if constexpr (HasConstruct<T>) injector = &detail::InjectThunk<T>;
    AttachComponent(std::move(owned), injector);
    return ref;
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (!c->destroyPending_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children_) {
        if (!includeInactive && !child->activeSelf_) continue;
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    const_cast<GameObject*>(this)->ForEachInHierarchy(
        [&](GameObject& o) {
            for (auto& c : o.components_)
                if (!c->destroyPending_)
                    if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        },
        includeInactive);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (auto* o = this; o; o = o->parent_)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class F>
void GameObject::ForEachInHierarchy(F&& fn, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy()) return;
    fn(*this);
    // Index loop: fn may add children.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        auto* child = children_[i].get();
        if (!includeInactive && !child->activeSelf_) continue;
        child->ForEachInHierarchy(fn, includeInactive);
    }
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace engine

/*
 * Keeps the object tree and delivers lifecycle hooks as objects are switched, moved and destroyed.
 * An object is owned by its parent's child list or, as a root, by its scene; DetachFromOwner and
 * AdoptChild pass that ownership on. Changes of activity go through RefreshHooks, which walks down
 * the tree, and RefreshComponent, which compares a component's flags with the state it should be
 * in and calls the hooks for the difference. Destroy only queues; RunDestroyHooks delivers the
 * final hooks.
 */
#include "engine/object/GameObject.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/object/Activation.h"
#include "engine/object/HookCaller.h"
#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(std::string name, bool ui) : name_(std::move(name)) {
    if (ui)
        transform_ = std::make_unique<RectTransform>(*this);
    else
        transform_ = std::make_unique<Transform>(*this);
}

GameObject::~GameObject() {
    // Children first, then components, so a component's destructor never sees a dead child.
    children_.clear();
    components_.clear();
}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    return Make(std::move(name), parent, false);
}

GameObject& GameObject::CreateUI(std::string name, GameObject* parent) {
    return Make(std::move(name), parent, true);
}

GameObject& GameObject::Make(std::string name, GameObject* parent, bool ui) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), ui));
    GameObject& ref = *object;
    if (parent) {
        parent->AdoptChild(std::move(object));
    } else {
        Scene& scene = Engine::Current().scenes().sceneForNewObjects();
        // A root gets its scene here; a child takes its parent's in AdoptChild.
        ref.scene_ = &scene;
        scene.roots_.push_back(std::move(object));
    }
    return ref;
}

void GameObject::Destroy(GameObject* object) {
    if (!object || object->destroyPending_) return;
    Engine::Current().QueueDestroy(*object);
}

void GameObject::Destroy(Component* component) {
    if (!component || component->destroyPending_) return;
    Engine::Current().QueueDestroy(*component);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->parent_) {
        Log::Format(LogLevel::Warning, "DontDestroyOnLoad only works for root objects ('{}')", object->name_);
        return;
    }
    Scene& persistent = Engine::Current().scenes().persistentScene();
    if (object->scene_ == &persistent) return;
    // Detaching comes before the scene changes, because a root is looked up in the root list of
    // its current scene_.
    auto owned = object->DetachFromOwner();
    object->ForEachInHierarchy([&](GameObject& o) { o.scene_ = &persistent; });
    persistent.roots_.push_back(std::move(owned));
}

bool GameObject::activeInHierarchy() const {
    for (auto* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshHooks();
}

GameObject* GameObject::Find(std::string_view path) const {
    // For "a/b" the head is "a" and "b" is searched inside each child of that name, so a first "a"
    // without a "b" does not end the search. Inactive children are found too.
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& child : children_) {
        if (child->name_ != head || child->destroyPending_) continue;
        if (slash == std::string_view::npos) return child.get();
        if (auto* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    for (auto* p = parent; p; p = p->parent_)
        if (p == this) throw std::logic_error("SetParent: an object cannot become its own descendant");
    // The world pose is read before detaching, since it depends on the old parent. Position and
    // rotation can be restored below; scale is not.
    glm::vec3 world = transform_->position();
    glm::quat worldRotation = transform_->rotation();
    auto owned = DetachFromOwner();
    if (parent) {
        parent->AdoptChild(std::move(owned));
    } else {
        Scene* scene = scene_;
        parent_ = nullptr;
        transform_->parent_ = nullptr;
        scene->roots_.push_back(std::move(owned));
    }
    if (worldPositionStays) {
        transform_->SetPosition(world);
        transform_->SetRotation(worldRotation);
    }
    // New ancestors can change the activity: an active object moved under an inactive parent gets
    // its OnDisable here.
    RefreshHooks();
}

void GameObject::InjectHierarchy(const Container& container) {
    ForEachInHierarchy(
        [&](GameObject& o) {
            // Index loop: an injection method may add components.
            for (std::size_t i = 0; i < o.components_.size(); ++i) {
                Component& c = *o.components_[i];
                if (!c.injector_) continue;
                try {
                    c.injector_(c, container);
                } catch (const std::exception& e) {
                    // Only this component lacks its services: it stays switched off, the rest runs.
                    Log::Format(LogLevel::Error, "Injection skipped {} on '{}': {}", DemangledName(typeid(c)),
                                o.name(), e.what());
                    // This holds back OnEnable but not Awake, which depends only on the object
                    // being active.
                    c.SetEnabled(false);
                }
            }
        },
        true);
}

void GameObject::AttachComponent(std::unique_ptr<Component> c, Component::InjectorFn injector) {
    c->owner_ = this;
    c->transform_ = transform_.get();
    c->injector_ = injector;
    Component& ref = *c;
    components_.push_back(std::move(c));
    // On an active object Awake and OnEnable run before this returns, unless hooks are suspended.
    RefreshComponent(ref, activeInHierarchy());
}

void GameObject::RefreshHooks() {
    if (HookSuspension::Active()) return;
    // Read per component: an earlier component's Awake or OnEnable may switch the object off.
    for (std::size_t i = 0; i < components_.size(); ++i)
        RefreshComponent(*components_[i], activeInHierarchy());
    // Indexed as well, because a hook may add children and move the list's storage.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshHooks();
}

void GameObject::RefreshComponent(Component& c, bool objectActive) {
    if (HookSuspension::Active() || c.destroyPending_ || destroyPending_) return;
    if (objectActive && !c.awoken_) {
        // Set before the hook runs, so a refresh from inside Awake, such as through SetEnabled,
        // does not call it again.
        c.awoken_ = true;
        SafeHook(c, HookCaller::Awake, "Awake");
        if (c.destroyPending_) return;
        objectActive = activeInHierarchy();  // Awake may have deactivated the object
    }
    // enabled_ is read after Awake, so a component that disables itself there gets no OnEnable.
    const bool shouldRun = objectActive && c.enabled_;
    if (shouldRun && !c.hooked_) {
        c.hooked_ = true;
        Engine::Current().RegisterActive(c);
        SafeHook(c, HookCaller::OnEnable, "OnEnable");
    } else if (!shouldRun && c.hooked_) {
        c.hooked_ = false;
        Engine::Current().UnregisterActive(c);
        SafeHook(c, HookCaller::OnDisable, "OnDisable");
    }
    // Disabling just the component leaves its routines running; an inactive object stops them.
    if (!objectActive) c.StopAllRoutines();
}

void GameObject::RunDestroyHooks() {
    if (!alive_) return;
    // Marked before any hook runs, so RefreshComponent returns early and a hook cannot switch this
    // object's components back on.
    destroyPending_ = true;
    for (std::size_t i = 0; i < components_.size(); ++i) RunDestroyHooks(*components_[i]);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RunDestroyHooks();
    alive_.reset();
}

void GameObject::RunDestroyHooks(Component& c) {
    if (c.destroyed_) return;
    c.destroyed_ = true;
    c.destroyPending_ = true;
    if (c.hooked_) {
        c.hooked_ = false;
        Engine::Current().UnregisterActive(c);
        SafeHook(c, HookCaller::OnDisable, "OnDisable");
    }
    // A component that was never active gets no OnDestroy, as it had no Awake to undo.
    if (c.awoken_) SafeHook(c, HookCaller::OnDestroy, "OnDestroy");
    c.StopAllRoutines();
    // Expires last, so references watching the token still hold during OnDisable and OnDestroy.
    c.alive_.reset();
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    // The object must be in this list, as the result is used unchecked.
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    transform_->parent_ = nullptr;
    return owned;
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
    child->parent_ = this;
    child->transform_->parent_ = transform_.get();
    // Every object stores its own scene pointer, so the whole subtree is updated.
    child->ForEachInHierarchy([&](GameObject& o) { o.scene_ = scene_; });
    children_.push_back(std::move(child));
}

}  // namespace engine

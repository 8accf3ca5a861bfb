#pragma once
// SimpleAnimationHelper: collects the animations of one kind on its object and the helpers of the
// same kind on descendant objects into a tree, built once when the components are created and
// never rebuilt (moving an object later does not change it). Each kind has its own tree.
//
// Entries are weak links: a component destroyed on its own is skipped until it unregisters.
// Member definitions need the animation's full type; each kind instantiates them in its source.

#include <algorithm>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "kit/SimpleAnimation/CoreModule/Core/IAnimatable.h"

namespace Features::SimpleAnimation {

template <class TAnimation, class THelper>
class SimpleAnimationHelper : public engine::Component, public IAnimatable {
public:
    // Child helpers first, then own animations, each in registration order.
    void StopAnimation() override;
    void OnDisabled() override;

    void RegisterOwnedAnimatable(TAnimation* animation);
    void UnregisterOwnedAnimatable(TAnimation* animation);
    void RegisterChildHelper(THelper* helper);
    void UnregisterChildHelper(THelper* helper);
    // Links this helper under the nearest ancestor that carries a helper of the same kind.
    void SelfRegister();

    // The nearest ancestor helper of this kind; null for a root helper.
    THelper* ParentHelper() const { return parentHelper.get(); }

protected:
    void Awake() override { SelfRegister(); }
    // Only a root passes the call down; its descendants hear it from there.
    void OnDisable() override {
        if (!parentHelper) OnDisabled();
    }
    void OnDestroy() override {
        if (auto* parent = parentHelper.get()) parent->UnregisterChildHelper(Self());
    }

    THelper* Self() { return static_cast<THelper*>(this); }

    std::vector<engine::Ref<TAnimation>> myAnimations;
    std::vector<engine::Ref<THelper>> childHelpers;
    engine::Ref<THelper> parentHelper;
};

namespace detail {
// Calls fn on every entry that still exists; a call may change the list, so it works on a copy.
template <class T, class F>
void ForEachLive(const std::vector<engine::Ref<T>>& entries, F&& fn) {
    const auto snapshot = entries;
    for (const auto& entry : snapshot)
        if (auto* live = entry.get()) fn(*live);
}
}  // namespace detail

template <class TAnimation, class THelper>
void SimpleAnimationHelper<TAnimation, THelper>::StopAnimation() {
    detail::ForEachLive(childHelpers, [](THelper& h) { h.StopAnimation(); });
    detail::ForEachLive(myAnimations, [](TAnimation& a) { a.StopAnimation(); });
}

template <class TAnimation, class THelper>
void SimpleAnimationHelper<TAnimation, THelper>::OnDisabled() {
    detail::ForEachLive(childHelpers, [](THelper& h) { h.OnDisabled(); });
    detail::ForEachLive(myAnimations, [](TAnimation& a) { a.OnDisabled(); });
}

template <class TAnimation, class THelper>
void SimpleAnimationHelper<TAnimation, THelper>::RegisterOwnedAnimatable(TAnimation* animation) {
    myAnimations.emplace_back(animation);
}

template <class TAnimation, class THelper>
void SimpleAnimationHelper<TAnimation, THelper>::UnregisterOwnedAnimatable(TAnimation* animation) {
    std::erase_if(myAnimations, [&](const auto& a) { return a.get() == animation || !a; });
}

template <class TAnimation, class THelper>
void SimpleAnimationHelper<TAnimation, THelper>::RegisterChildHelper(THelper* helper) {
    childHelpers.emplace_back(helper);
}

template <class TAnimation, class THelper>
void SimpleAnimationHelper<TAnimation, THelper>::UnregisterChildHelper(THelper* helper) {
    std::erase_if(childHelpers, [&](const auto& h) { return h.get() == helper || !h; });
}

template <class TAnimation, class THelper>
void SimpleAnimationHelper<TAnimation, THelper>::SelfRegister() {
    for (auto* ancestor = gameObject().parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto* parent = ancestor->template GetComponent<THelper>()) {
            parentHelper = parent;
            parent->RegisterChildHelper(Self());
            return;
        }
    }
}

}  // namespace Features::SimpleAnimation

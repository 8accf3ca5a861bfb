#pragma once
// SimpleAnimationBase: an animation component of one kind (show, hide or loop). It registers with
// the helper of its kind on the same object when created and leaves it when destroyed; the helper
// is the only one that plays, stops and resets it.
//
// The member definitions need the helper's full type, so each kind declares its instantiation
// extern and makes it once in its own source file (see OnEnableAnimationBase.cpp).

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "kit/SimpleAnimation/CoreModule/Core/IAnimatable.h"

namespace Features::SimpleAnimation {

template <class TAnimation, class THelper>
class SimpleAnimationBase : public engine::Component, public IAnimatable {
protected:
    // Derived classes that override these call them.
    void Awake() override;
    void OnDestroy() override;

    // The helper found when the component was created; empty if the object has none.
    engine::Ref<THelper> myHelper;
};

template <class TAnimation, class THelper>
void SimpleAnimationBase<TAnimation, THelper>::Awake() {
    myHelper = GetComponent<THelper>();
    if (!myHelper) {
        // A content mistake: such an animation can never be played.
        engine::Log::Write(
            engine::LogLevel::Error,
            fmt::format("Animation on '{}' has no helper of its kind on the same object", name()));
        return;
    }
    myHelper->RegisterOwnedAnimatable(static_cast<TAnimation*>(this));
}

template <class TAnimation, class THelper>
void SimpleAnimationBase<TAnimation, THelper>::OnDestroy() {
    if (auto* helper = myHelper.get()) helper->UnregisterOwnedAnimatable(static_cast<TAnimation*>(this));
}

}  // namespace Features::SimpleAnimation

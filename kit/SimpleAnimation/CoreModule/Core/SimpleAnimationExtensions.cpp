/*
 * Shows and hides objects through their helpers while keeping the show, hide and loop kinds from
 * running against each other. A show stops the hide and loop helpers, plays the show helper and
 * then starts the loops; a hide stops the cached loops and the show helper before the hide helper
 * plays. The stops also fill the caches, and the loop steps depend on that because they look
 * nowhere else. All three caches sit in one Statics object, which ResetStatics replaces as a
 * whole.
 */
#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationExtensions.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/object/GameObject.h"
#include "extensions/Random.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationLoopHelper.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationOnDisableHelper.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationOnEnableHelper.h"

namespace Features::SimpleAnimation {

namespace {

// The cached helper of the object, dropping an entry whose helper is gone.
template <class THelper>
THelper* Cached(SimpleAnimationExtensions::Cache<THelper>& cache, const engine::GameObject& object) {
    auto it = cache.find(&object);
    if (it == cache.end()) return nullptr;
    if (auto* helper = it->second.get()) return helper;
    cache.erase(it);
    return nullptr;
}

// The cached helper, else the object's own component (not cached yet).
template <class THelper>
THelper* Find(SimpleAnimationExtensions::Cache<THelper>& cache, const engine::GameObject& object) {
    if (auto* helper = Cached(cache, object)) return helper;
    return object.GetComponent<THelper>();
}

template <class THelper>
void Remember(SimpleAnimationExtensions::Cache<THelper>& cache, const engine::GameObject& object,
              THelper* helper) {
    // A live entry is kept as it is, so the sweep below runs only when a helper is about to be
    // added.
    if (Cached(cache, object)) return;
    // Entries of destroyed objects go here rather than piling up for the life of the process.
    std::erase_if(cache, [](const auto& entry) { return !entry.second; });
    // emplace never overwrites, but no entry for this object is left at this point: a live one
    // returned above and a dead one was erased.
    cache.emplace(&object, engine::Ref<THelper>(helper));
}

// Stops the object's helper of this kind, if it has one, and caches it.
template <class THelper>
void StopAndRemember(SimpleAnimationExtensions::Cache<THelper>& cache, const engine::GameObject& object) {
    if (auto* helper = Find(cache, object)) {
        helper->StopAnimation();
        Remember(cache, object, helper);
    }
}

}  // namespace

SimpleAnimationExtensions::Statics& SimpleAnimationExtensions::statics() {
    // Built on the first call, so the caches are ready whatever the order of static
    // initialization.
    static Statics instance;
    return instance;
}

void SimpleAnimationExtensions::ResetStatics() {
    statics() = Statics{};
}

void SimpleAnimationExtensions::SetActiveWithAnimation(engine::GameObject* object,
                                                       std::function<void()> onAnimationEndCallback) {
    if (!object) return;
    auto& s = statics();
    // Looked up before anything is stopped: without a show helper the hide and loop helpers are
    // left as they are.
    if (auto* show = Find(s.cashedOnEnableHelpers, *object)) {
        StopAndRemember(s.cashedOnDisableHelpers, *object);
        // Besides stopping the loops, this puts the loop helper in the cache, where the last step
        // of this function finds it.
        StopAndRemember(s.cashedLoopHelpers, *object);
        Remember(s.cashedOnEnableHelpers, *object, show);
        // The helper activates the object itself. If it has nothing to play, the callback runs
        // inside this call, before the loops start.
        show->PlayAnimation(std::move(onAnimationEndCallback));
    } else {
        engine::Log::Error(
            "To use SetActiveWithAnimation(), you need to have OnEnable_Helper on the object being enabled.");
        object->SetActive(true);
        if (onAnimationEndCallback) onAnimationEndCallback();
    }
    // Only the cache: a loop helper is met on the first show of an object that has a show helper.
    if (auto* loop = Cached(s.cashedLoopHelpers, *object)) loop->PlayAnimation({});
}

void SimpleAnimationExtensions::SetActiveWithAnimation(engine::Component* component,
                                                       std::function<void()> onAnimationEndCallback) {
    // Checked first because the object is reached through the component.
    if (!component || !component->alive()) return;
    SetActiveWithAnimation(&component->gameObject(), std::move(onAnimationEndCallback));
}

void SimpleAnimationExtensions::SetInactiveWithAnimation(engine::GameObject* object,
                                                         std::function<void()> onAnimationEndCallback) {
    if (!object) return;
    auto& s = statics();
    // Comes before the hide lookup, so cached loops stop even when the object is only deactivated
    // plainly.
    if (auto* loop = Cached(s.cashedLoopHelpers, *object)) loop->StopAnimation();
    if (auto* hide = Find(s.cashedOnDisableHelpers, *object)) {
        // Ends a show that may still be under way, so it does not run alongside the hide.
        StopAndRemember(s.cashedOnEnableHelpers, *object);
        Remember(s.cashedOnDisableHelpers, *object, hide);
        // No SetActive here: the hide helper deactivates the object once its run completes, which
        // keeps it active while the animations play.
        hide->PlayAnimation(std::move(onAnimationEndCallback));
    } else {
        engine::Log::Error(
            "To use SetInactiveWithAnimation(), you need to have OnDisable_Helper on the object being "
            "disabled.");
        object->SetActive(false);
        if (onAnimationEndCallback) onAnimationEndCallback();
    }
}

void SimpleAnimationExtensions::SetInactiveWithAnimation(engine::Component* component,
                                                         std::function<void()> onAnimationEndCallback) {
    if (!component || !component->alive()) return;
    SetInactiveWithAnimation(&component->gameObject(), std::move(onAnimationEndCallback));
}

// Works on its own copy, so the caller's color is unchanged; alpha is not clamped.
glm::vec4 SimpleAnimationExtensions::WithAlpha(glm::vec4 color, float alpha) {
    color.a = alpha;
    return color;
}

float SimpleAnimationExtensions::GetRandom(glm::vec2 range) {
    // Sorts the ends first: a range of (5, 2) becomes Range(2, 5).
    return extensions::Random::Range(std::min(range.x, range.y), std::max(range.x, range.y));
}

namespace {
// Exists only so that its initializer registers the reset during static initialization; nothing
// reads the value.
[[maybe_unused]] const bool kStaticsRegistered =
    engine::ProcessState::Register(engine::ProcessState::Layer::Kit, &SimpleAnimationExtensions::ResetStatics);
}  // namespace

}  // namespace Features::SimpleAnimation

#pragma once
// SimpleAnimationExtensions: how screens and panels are shown and hidden. Instead of plain
// activation they call SetActiveWithAnimation / SetInactiveWithAnimation, which play the object's
// show or hide animations (and those of its descendants) and call back when all have ended.
//
// Helpers are looked up on the object once and then taken from three process-wide caches. A cache
// entry whose helper no longer exists is dropped when met, so a cache never hands out a destroyed
// helper, not even to a new object that happens to get the address of a destroyed one.

#include <functional>
#include <unordered_map>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/object/Ref.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace Features::SimpleAnimation {

class SimpleAnimationOnEnableHelper;
class SimpleAnimationOnDisableHelper;
class SimpleAnimationLoopHelper;

class SimpleAnimationExtensions {
public:
    SimpleAnimationExtensions() = delete;

    // Activates the object with its show animations, then starts its cached loops. Without a show
    // helper: an error line, a plain activation and the callback at once. A null object does nothing.
    static void SetActiveWithAnimation(engine::GameObject* object,
                                       std::function<void()> onAnimationEndCallback = {});
    // The same for the component's object; a null or destroyed component does nothing, no callback.
    static void SetActiveWithAnimation(engine::Component* component,
                                       std::function<void()> onAnimationEndCallback = {});
    // Stops its loops, plays its hide animations, deactivates it and then calls back. Without a hide
    // helper: an error line, a plain deactivation and the callback at once.
    static void SetInactiveWithAnimation(engine::GameObject* object,
                                         std::function<void()> onAnimationEndCallback = {});
    static void SetInactiveWithAnimation(engine::Component* component,
                                         std::function<void()> onAnimationEndCallback = {});

    // The color with its alpha replaced.
    static glm::vec4 WithAlpha(glm::vec4 color, float alpha);
    // A uniform random float between range.x and range.y, both included, in either order.
    static float GetRandom(glm::vec2 range);

    template <class THelper>
    using Cache = std::unordered_map<const engine::GameObject*, engine::Ref<THelper>>;

    struct Statics {
        Cache<SimpleAnimationOnEnableHelper> cashedOnEnableHelpers;
        Cache<SimpleAnimationOnDisableHelper> cashedOnDisableHelpers;
        Cache<SimpleAnimationLoopHelper> cashedLoopHelpers;
    };
    static Statics& statics();
    // Empties the caches; for test fixtures.
    static void ResetStatics();
};

}  // namespace Features::SimpleAnimation

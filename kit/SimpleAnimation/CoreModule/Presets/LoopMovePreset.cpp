/*
 * Builds a looping move for a Transform or a RectTransform by giving Loop the delay field and two
 * builders, one for the move and one for the completion action.
 */
#include "kit/SimpleAnimation/CoreModule/Presets/LoopMovePreset.h"

#include <utility>

#include "engine/object/RectTransform.h"

namespace Features::SimpleAnimation::CoreModule::Presets {

engine::TweenPtr LoopMovePreset::CreateTween(engine::Transform& transform, glm::vec3 defaultPosition,
                                             std::function<void()> onAnimationEndCallback) {
    // Both builders capture locals by reference, so they must run before this returns. The second
    // moves the callback out, so the move, which copies it, has to be built first.
    return Loop(
        delayTime, [&] { return Move(transform, defaultPosition, onAnimationEndCallback); },
        [&] { return CompletionAction(transform, defaultPosition, std::move(onAnimationEndCallback)); });
}

engine::TweenPtr LoopMovePreset::CreateTween(engine::RectTransform& rectTransform, glm::vec3 defaultPosition,
                                             std::function<void()> onAnimationEndCallback) {
    return Loop(
        delayTime, [&] { return Move(rectTransform, defaultPosition, onAnimationEndCallback); },
        [&] { return CompletionAction(rectTransform, defaultPosition, std::move(onAnimationEndCallback)); });
}

}  // namespace Features::SimpleAnimation::CoreModule::Presets

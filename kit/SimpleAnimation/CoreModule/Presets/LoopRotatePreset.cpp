/*
 * Builds the repeating turn by handing Loop two steps: the base class's single turn, and the
 * action for the end of the last cycle.
 */
#include "kit/SimpleAnimation/CoreModule/Presets/LoopRotatePreset.h"

#include <utility>

namespace Features::SimpleAnimation::CoreModule::Presets {

engine::TweenPtr LoopRotatePreset::CreateTween(engine::Transform& transform, glm::vec3 defaultRotation,
                                               std::function<void()> onAnimationEndCallback) {
    // The first step copies the callback because the second, run later, moves it away.
    return Loop(
        delayTime, [&] { return Rotate(transform, defaultRotation, onAnimationEndCallback); },
        [&] { return CompletionAction(transform, defaultRotation, std::move(onAnimationEndCallback)); });
}

}  // namespace Features::SimpleAnimation::CoreModule::Presets

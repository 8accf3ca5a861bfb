/*
 * Repeats the plain turn in a sequence, moving both its delay and its completion action from the
 * single turn to the whole loop.
 */
#include "kit/SimpleAnimation/CoreModule/Presets/LoopRotatePreset.h"

#include <utility>

#include "engine/tween/Tweens.h"
#include "kit/SimpleAnimation/CoreModule/Presets/DelayTakenOut.h"

namespace Features::SimpleAnimation::CoreModule::Presets {

engine::TweenPtr LoopRotatePreset::CreateTween(engine::Transform& transform, glm::vec3 defaultRotation,
                                               std::function<void()> onAnimationEndCallback) {
    const float startDelay = delayTime.Value();
    engine::TweenPtr turn;
    {
        DelayTakenOut noDelay(delayTime);
        // Gets a copy of the callback, which is moved only into the completion action of the
        // sequence.
        turn = Rotate(transform, defaultRotation, onAnimationEndCallback);
    }
    // Cleared so that the callback and the reset do not also run with each turn.
    turn->OnComplete(nullptr);
    auto cycle = engine::Tweens::Sequence();
    cycle->Append(std::move(turn));
    cycle->OnComplete(CompletionAction(transform, defaultRotation, std::move(onAnimationEndCallback)));
    Repeat(*cycle, startDelay);
    return cycle;
}

}  // namespace Features::SimpleAnimation::CoreModule::Presets

/*
 * Repeats the plain move, with its delay taken out of the cycle and given once to the whole loop.
 * Both variants build the move through Move and hand it to Loop together with a freshly built
 * completion action.
 */
#include "kit/SimpleAnimation/CoreModule/Presets/LoopMovePreset.h"

#include <utility>

#include "engine/object/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "kit/SimpleAnimation/CoreModule/Presets/DelayTakenOut.h"

namespace Features::SimpleAnimation::CoreModule::Presets {

namespace {

// The plain move with its own completion action cleared, repeated; the action runs at the end.
engine::TweenPtr Loop(LoopMovePreset& preset, engine::TweenPtr move, float startDelay,
                      std::function<void()> completion) {
    // For a rectangle this is the move itself, so its action goes. For a plain transform Move
    // returns a sequence, and the move inside keeps its own action.
    move->OnComplete(nullptr);
    auto cycle = engine::Tweens::Sequence();
    cycle->Append(std::move(move));
    cycle->OnComplete(std::move(completion));
    // Comes after the Append, because Repeat adds the pause at the end of what the cycle holds so
    // far.
    preset.Repeat(*cycle, startDelay);
    return cycle;
}

}  // namespace

engine::TweenPtr LoopMovePreset::CreateTween(engine::Transform& transform, glm::vec3 defaultPosition,
                                             std::function<void()> onAnimationEndCallback) {
    const float startDelay = delayTime.Value();
    engine::TweenPtr move;
    {
        DelayTakenOut noDelay(delayTime);
        // The callback is copied here, not moved, since the completion action below still needs
        // it.
        move = Move(transform, defaultPosition, onAnimationEndCallback);
    }
    return Loop(*this, std::move(move), startDelay,
                CompletionAction(transform, defaultPosition, std::move(onAnimationEndCallback)));
}

engine::TweenPtr LoopMovePreset::CreateTween(engine::RectTransform& rectTransform, glm::vec3 defaultPosition,
                                             std::function<void()> onAnimationEndCallback) {
    const float startDelay = delayTime.Value();
    engine::TweenPtr move;
    {
        DelayTakenOut noDelay(delayTime);
        move = Move(rectTransform, defaultPosition, onAnimationEndCallback);
    }
    return Loop(*this, std::move(move), startDelay,
                CompletionAction(rectTransform, defaultPosition, std::move(onAnimationEndCallback)));
}

}  // namespace Features::SimpleAnimation::CoreModule::Presets

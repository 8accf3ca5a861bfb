/*
 * Builds the tween that carries an object between its rest position and rest plus offset, and
 * reads or writes positions in the space moveType selects. CreateTween wraps a Move build and
 * pauses it; Move takes the bare tween from CreateBaseTween, then adds curve, delay, start values
 * and completion action. The actions keep raw pointers to the preset and the object, so both must
 * outlive the tween. The default position is read in the same space it is later written to, so
 * moveType must not change between GetDefaultPosition and the end of the run.
 */
#include "kit/SimpleAnimation/CoreModule/Presets/MovePreset.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/object/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "kit/SimpleAnimation/CoreModule/Presets/PresetSteps.h"

namespace Features::SimpleAnimation::CoreModule::Presets {

engine::TweenPtr MovePreset::CreateTween(engine::Transform& transform, glm::vec3 defaultPosition,
                                         std::function<void()> onAnimationEndCallback) {
    return Paused(Move(transform, defaultPosition, std::move(onAnimationEndCallback)));
}

engine::TweenPtr MovePreset::CreateTween(engine::RectTransform& rectTransform, glm::vec3 defaultPosition,
                                         std::function<void()> onAnimationEndCallback) {
    return Paused(Move(rectTransform, defaultPosition, std::move(onAnimationEndCallback)));
}

engine::TweenPtr MovePreset::Move(engine::Transform& transform, glm::vec3 defaultPosition,
                                  std::function<void()> onAnimationEndCallback) {
    // The lambda below captures this pointer by value; the reference parameter itself ends with
    // the call.
    auto* target = &transform;
    const bool onDelayEnd = setStartValues == SetStartValuesType::OnDelayEnd;
    auto move = CreateBaseTween(transform, defaultPosition);
    animationCurve.ApplyTo(*move).SetDelay(delayTime.Value());
    // The completion action sits on the inner move, not on the sequence, so a loop that clears the
    // outer action leaves this one in place.
    move->OnComplete(CompletionAction(transform, defaultPosition, std::move(onAnimationEndCallback)));
    // In a sequence the move's delay is a gap after the start step, so a plain transform takes its
    // start position at once and only then waits.
    auto sequence = engine::Tweens::Sequence();
    // The step is inserted even when start values are not wanted, and then does nothing. The
    // choice is fixed at build time, but offset and moveType are read when the step runs.
    sequence->InsertCallback(0.0f, [this, target, defaultPosition, onDelayEnd] {
        if (onDelayEnd) SetStartValues(*target, defaultPosition);
    });
    sequence->Append(std::move(move));
    return sequence;
}

engine::TweenPtr MovePreset::Move(engine::RectTransform& rectTransform, glm::vec3 defaultPosition,
                                  std::function<void()> onAnimationEndCallback) {
    auto* target = &rectTransform;
    auto move = CreateBaseTween(rectTransform, defaultPosition);
    animationCurve.ApplyTo(*move).SetDelay(delayTime.Value());
    // Here the write waits for the move's own start, so the rectangle stays where it is during the
    // delay. With OnAnimationStart nothing is written ahead of the move; a caller can do that
    // through SetStartValues.
    if (setStartValues == SetStartValuesType::OnDelayEnd)
        move->OnStart([this, target, defaultPosition] { SetStartValues(*target, defaultPosition); });
    move->OnComplete(CompletionAction(rectTransform, defaultPosition, std::move(onAnimationEndCallback)));
    return move;
}

std::function<void()> MovePreset::CompletionAction(engine::Transform& transform, glm::vec3 defaultPosition,
                                                   std::function<void()> onAnimationEndCallback) const {
    auto* target = &transform;
    // The reset flag is copied now, while ResetValues looks at moveType only when the run ends.
    return EndOfRun(std::move(onAnimationEndCallback), isResetValuesOnCompleted,
                    [this, target, defaultPosition] { ResetValues(*target, defaultPosition); });
}

glm::vec3 MovePreset::GetDefaultPosition(const engine::Transform& transform) const {
    // A rectangle passed as a plain transform is still read by its anchored position. If the cast
    // fails, the local position is returned instead.
    if (moveType == MoveType::Anchored) {
        if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&transform))
            return GetDefaultPosition(*rect);
    }
    return moveType == MoveType::World ? transform.position() : transform.localPosition;
}

glm::vec3 MovePreset::GetDefaultPosition(const engine::RectTransform& rectTransform) const {
    switch (moveType) {
        case MoveType::Local:
            return rectTransform.localPosition;
        case MoveType::World:
            return rectTransform.position();
        case MoveType::Anchored:
            break;
    }
    // Anchored positions have two components, so z is filled with 0 to fit the shared vec3 form;
    // Write drops it again.
    return {rectTransform.anchoredPosition, 0.0f};
}

void MovePreset::ResetValues(engine::Transform& transform, glm::vec3 defaultPosition) const {
    Write(transform, defaultPosition);
}

void MovePreset::ResetValues(engine::RectTransform& rectTransform, glm::vec3 defaultPosition) const {
    Write(rectTransform, defaultPosition);
}

void MovePreset::SetStartValues(engine::Transform& transform, glm::vec3 defaultPosition) const {
    Write(transform, StartPosition(defaultPosition));
}

void MovePreset::SetStartValues(engine::RectTransform& rectTransform, glm::vec3 defaultPosition) const {
    Write(rectTransform, StartPosition(defaultPosition));
}

// With rest (10, 0, 0) and offset (0, 5, 0), FromValue starts at (10, 5, 0) and ends at rest,
// while ToValue starts at rest and ends at (10, 5, 0). EndPosition must stay the mirror of this
// choice.
glm::vec3 MovePreset::StartPosition(glm::vec3 defaultPosition) const {
    return moveTargetType == AnimateType::FromValue ? defaultPosition + offset : defaultPosition;
}

glm::vec3 MovePreset::EndPosition(glm::vec3 defaultPosition) const {
    return moveTargetType == AnimateType::FromValue ? defaultPosition : defaultPosition + offset;
}

// Both the reset and the start values end here, and rectangles arrive as their base class, so the
// anchored case has to cast back.
void MovePreset::Write(engine::Transform& transform, glm::vec3 position) const {
    switch (moveType) {
        case MoveType::Local:
            transform.localPosition = position;
            return;
        case MoveType::World:
            transform.SetPosition(position);
            return;
        case MoveType::Anchored:
            break;
    }
    // On an object that is not a rectangle an anchored write changes nothing, and unlike
    // CreateBaseTween it logs nothing.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform))
        rect->anchoredPosition = {position.x, position.y};
}

// From the start position rather than from wherever the object is when the move begins: the
// rectangle variant writes its start values in the move's own start action, after a getter
// would already have read the old place.
engine::TweenPtr MovePreset::CreateBaseTween(engine::Transform& transform, glm::vec3 defaultPosition) const {
    auto* target = &transform;
    const glm::vec3 start = StartPosition(defaultPosition);
    const glm::vec3 end = EndPosition(defaultPosition);
    const float duration = animationTime.Value();
    // The space is chosen once, at build time: each setter is bound to one kind of position, so
    // changing moveType later does not redirect a tween already built.
    switch (moveType) {
        case MoveType::Local:
            return engine::Tweens::FromTo([target](glm::vec3 p) { target->localPosition = p; }, start, end,
                                          duration);
        case MoveType::World:
            return engine::Tweens::FromTo([target](glm::vec3 p) { target->SetPosition(p); }, start, end,
                                          duration);
        case MoveType::Anchored:
            break;
    }
    auto* rect = dynamic_cast<engine::RectTransform*>(target);
    if (rect == nullptr) {
        engine::Log::Write(engine::LogLevel::Error, "MovePreset: an anchored move needs a UI rectangle");
        // The empty setter moves nothing, but callers dereference the result without a check, so a
        // tween of the normal duration is returned, and the delay and completion action are still
        // attached to it.
        return engine::Tweens::FromTo(std::function<void(glm::vec2)>{}, glm::vec2(start), glm::vec2(end),
                                      duration);
    }
    return engine::Tweens::FromTo([rect](glm::vec2 p) { rect->anchoredPosition = p; }, glm::vec2(start),
                                  glm::vec2(end), duration);
}

}  // namespace Features::SimpleAnimation::CoreModule::Presets

/*
 * Lets a caller loop over a label's characters and animate each one without passing its index
 * along. GetCharData builds a lazy range that asks the animator for its character count at each
 * step and hands out a small handle of pointer and index. A handle's call goes straight to the
 * animator's method of the same name, so handles hold no look of their own, and two with the same
 * index act on the same character. The animator must outlive the range and the handles taken from
 * it.
 */
#pragma once

#include <cstdint>
#include <ranges>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "kit/SimpleAnimation/TextAddon/TextAnimator.h"

namespace Features::SimpleAnimation::TextAddon {

// One character of an animated label: forwards to the animator for its own index. The tweens it
// starts are not handed back.
struct TextAnimatorCharData {
    // Not owned, and null until set; the methods dereference it without a check, so a handle made
    // by hand needs it filled in before the first call.
    TextAnimator* animator = nullptr;
    // Fixed when the handle is made: after a text change the same handle stands for whatever
    // character then has this index.
    std::int32_t index = 0;

    // The returned TweenPtr is dropped, here as in the other tween methods, so a caller that wants
    // to delay, chain or kill the tween has to call the animator directly.
    void DOColorChar(glm::vec4 endValue, float duration) const {
        animator->DOColorChar(index, endValue, duration);
    }
    void DOFadeChar(float endValue, float duration) const { animator->DOFadeChar(index, endValue, duration); }
    void DOOffsetChar(glm::vec3 endValue, float duration) const {
        animator->DOOffsetChar(index, endValue, duration);
    }
    // With the default Fast, a turn from 0 to 270 degrees goes 90 degrees the other way; pass
    // FastBeyond360 to get the full 270.
    void DORotateChar(glm::vec3 endValue, float duration, RotateMode rotateMode = RotateMode::Fast) const {
        animator->DORotateChar(index, endValue, duration, rotateMode);
    }
    void DOScaleChar(glm::vec3 endValue, float duration) const {
        animator->DOScaleChar(index, endValue, duration);
    }
    void DOScaleChar(float endValue, float duration) const {
        animator->DOScaleChar(index, glm::vec3(endValue), duration);
    }

    // The default arguments for punches and shakes exist only in this struct; the animator's own
    // methods need each value spelled out.
    void DOPunchCharOffset(glm::vec3 punch, float duration, int vibrato = 10, float elastity = 1.0f) const {
        animator->DOPunchCharOffset(index, punch, duration, vibrato, elastity);
    }
    void DOPunchCharRotation(glm::vec3 punch, float duration, int vibrato = 10, float elastity = 1.0f) const {
        animator->DOPunchCharRotation(index, punch, duration, vibrato, elastity);
    }
    void DOPunchCharScale(glm::vec3 punch, float duration, int vibrato = 10, float elastity = 1.0f) const {
        animator->DOPunchCharScale(index, punch, duration, vibrato, elastity);
    }
    void DOPunchCharScale(float punch, float duration, int vibrato = 10, float elastity = 1.0f) const {
        animator->DOPunchCharScale(index, glm::vec3(punch), duration, vibrato, elastity);
    }

    // One strength spreads over x and y only: 5 becomes (5, 5, 0), so the character is not shaken
    // in depth. The single-number scale overloads fill all three axes instead.
    void DOShakeCharOffset(float duration, float strength, int vibrato = 10, float randomness = 90.0f,
                           bool fadeOut = true) const {
        animator->DOShakeCharOffset(index, duration, glm::vec3(strength, strength, 0.0f), vibrato, randomness,
                                    fadeOut);
    }
    void DOShakeCharOffset(float duration, glm::vec3 strength, int vibrato = 10, float randomness = 90.0f,
                           bool fadeOut = true) const {
        animator->DOShakeCharOffset(index, duration, strength, vibrato, randomness, fadeOut);
    }
    void DOShakeCharRotation(float duration, glm::vec3 strength, int vibrato = 10, float randomness = 90.0f,
                             bool fadeOut = true) const {
        animator->DOShakeCharRotation(index, duration, strength, vibrato, randomness, fadeOut);
    }
    void DOShakeCharScale(float duration, glm::vec3 strength, int vibrato = 10, float randomness = 90.0f,
                          bool fadeOut = true) const {
        animator->DOShakeCharScale(index, duration, strength, vibrato, randomness, fadeOut);
    }
    void DOShakeCharScale(float duration, float strength, int vibrato = 10, float randomness = 90.0f,
                          bool fadeOut = true) const {
        animator->DOShakeCharScale(index, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
    }

    void SetCharColor(glm::u8vec4 color) const { animator->SetCharColor(index, color); }
    void SetCharOffset(glm::vec3 offset) const { animator->SetCharOffset(index, offset); }
    void SetCharRotation(glm::vec3 rotation) const { animator->SetCharRotation(index, rotation); }
    void SetCharScale(glm::vec3 scale) const { animator->SetCharScale(index, scale); }
    glm::u8vec4 GetCharColor() const { return animator->GetCharColor(index); }
    glm::vec3 GetCharOffset() const { return animator->GetCharOffset(index); }
    glm::vec3 GetCharRotation() const { return animator->GetCharRotation(index); }
    glm::vec3 GetCharScale() const { return animator->GetCharScale(index); }
};

// Every character of the animator's label, produced one at a time while the index is below the
// label's character count, which is read again before each one (a text changed on the way counts).
inline auto GetCharData(TextAnimator& animator) {
    // The lambdas copy this pointer because the range runs after the function has returned, when a
    // reference to a local would dangle.
    TextAnimator* target = &animator;
    // The iota has no end of its own; take_while supplies it. A count of 3 gives 0, 1 and 2, an
    // empty label gives nothing, and a text cut to 2 characters while the loop is at 1 ends it
    // there.
    return std::views::iota(std::int32_t{0}) |
           std::views::take_while([target](std::int32_t i) { return i < target->CharacterCount(); }) |
           std::views::transform([target](std::int32_t i) {
               // Made anew at each dereference and returned by value, so loop with auto or const
               // auto&; a plain auto& does not bind to it.
               return TextAnimatorCharData{target, i};
           });
}

}  // namespace Features::SimpleAnimation::TextAddon

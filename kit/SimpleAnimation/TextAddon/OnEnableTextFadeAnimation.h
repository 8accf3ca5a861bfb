/*
 * Presets the shared text fade to run from transparent to opaque for the enable animation.
 */
#pragma once

#include "kit/SimpleAnimation/CoreModule/Core/OnEnableAnimationBase.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationOnEnableHelper.h"
#include "kit/SimpleAnimation/TextAddon/TextAnimation.h"
#include "kit/SimpleAnimation/TextAddon/TextFadePreset.h"

namespace Features::SimpleAnimation::TextAddon {

// Fades its label in, character by character.
class OnEnableTextFadeAnimation final : public TextAnimation<OnEnableAnimationBase, TextFadePreset> {
public:
    // Set in the constructor, so these are only starting values: a later write to settings
    // replaces them.
    OnEnableTextFadeAnimation() {
        settings.startAlpha = 0.0f;
        settings.targetAlpha = 1.0f;
    }
};

}  // namespace Features::SimpleAnimation::TextAddon

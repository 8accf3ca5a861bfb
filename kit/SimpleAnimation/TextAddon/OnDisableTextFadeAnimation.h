/*
 * Presets the shared text fade to run from opaque to transparent for the disable animation.
 */
#pragma once

#include "kit/SimpleAnimation/CoreModule/Core/OnDisableAnimationBase.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationOnDisableHelper.h"
#include "kit/SimpleAnimation/TextAddon/TextAnimation.h"
#include "kit/SimpleAnimation/TextAddon/TextFadePreset.h"

namespace Features::SimpleAnimation::TextAddon {

// Fades its label out, character by character.
class OnDisableTextFadeAnimation final : public TextAnimation<OnDisableAnimationBase, TextFadePreset> {
public:
    // Set in the constructor, so these are only starting values: a later write to settings
    // replaces them.
    OnDisableTextFadeAnimation() {
        settings.startAlpha = 1.0f;
        settings.targetAlpha = 0.0f;
    }
};

}  // namespace Features::SimpleAnimation::TextAddon

/*
 * Records the rest rotation on the first play, optionally lets the preset set its start values
 * from it, then has the preset build a tween that the base class launches in place of the previous
 * one.
 */
#pragma once
// RotateAnimation: turns its object away from or back to the rest rotation it had on the first play.

#include <functional>
#include <utility>

#include <glm/vec3.hpp>

#include "kit/SimpleAnimation/CoreModule/Components/PresetAnimation.h"
#include "kit/SimpleAnimation/CoreModule/Core/SetStartValuesType.h"

namespace Features::SimpleAnimation::CoreModule {

template <class Base, class Preset>
class RotateAnimation : public PresetAnimation<Base, Preset> {
public:
    void PlayAnimation(std::function<void()> onAnimationEndCallback) override {
        SaveDefaultValues();
        // Needs defaultRotation, so the rest rotation is saved first. With any other setting the
        // preset's start values are used as they already are.
        if (this->settings.setStartValues == SetStartValuesType::OnAnimationStart)
            this->settings.SetStartValues(this->transform(), defaultRotation);
        this->Launch(this->settings.CreateTween(this->transform(), defaultRotation,
                                                std::move(onAnimationEndCallback)));
    }

    glm::vec3 defaultRotation{0.0f};
    // A separate flag, because a zero rotation is a valid rest value and cannot mean "not saved
    // yet".
    bool isDefaultValuesSaved = false;

private:
    // Reading the rotation again on a later play could take a half-turned pose for the rest one,
    // and the object would drift.
    void SaveDefaultValues() {
        if (isDefaultValuesSaved) return;
        defaultRotation = this->settings.GetDefaultRotation(this->transform());
        isDefaultValuesSaved = true;
    }
};

}  // namespace Features::SimpleAnimation::CoreModule

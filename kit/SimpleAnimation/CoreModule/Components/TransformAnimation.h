#pragma once
// TransformAnimation: a scale, punch or shake of its object's transform, built as the preset says.

#include <functional>
#include <utility>

#include "kit/SimpleAnimation/CoreModule/Components/PresetAnimation.h"

namespace Features::SimpleAnimation::CoreModule {

template <class Base, class Preset>
class TransformAnimation : public PresetAnimation<Base, Preset> {
public:
    void PlayAnimation(std::function<void()> onAnimationEndCallback) override {
        this->Launch(this->settings.CreateTween(this->transform(), std::move(onAnimationEndCallback)));
    }
};

}  // namespace Features::SimpleAnimation::CoreModule

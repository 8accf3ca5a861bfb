#pragma once
// CanvasGroupFadeAnimation: fades the canvas group on its object. Show and hide fades set
// the group's alpha to the start alpha before building; loop fades leave it as it is.

#include <functional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/object/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "kit/SimpleAnimation/CoreModule/Components/PresetAnimation.h"

namespace Features::SimpleAnimation::CoreModule {

template <class Base, class Preset, bool kPresetsAlpha>
class CanvasGroupFadeAnimation : public PresetAnimation<Base, Preset> {
public:
    void PlayAnimation(std::function<void()> onAnimationEndCallback) override {
        engine::CanvasGroup* group = WorkGroup();
        if (group == nullptr) {
            // Nothing to fade: end at once, so a show or hide waiting for it is not held up.
            engine::Log::Write(engine::LogLevel::Error, "Fade animation on an object without a canvas group");
            if (onAnimationEndCallback) onAnimationEndCallback();
            return;
        }
        if constexpr (kPresetsAlpha) group->alpha = this->settings.startAlpha;
        this->Launch(this->settings.CreateTween(*group, std::move(onAnimationEndCallback)));
    }

protected:
    engine::CanvasGroup* WorkGroup() {
        if (!workGroup) workGroup = this->template GetComponent<engine::CanvasGroup>();
        return workGroup.get();
    }

    engine::Ref<engine::CanvasGroup> workGroup;
};

}  // namespace Features::SimpleAnimation::CoreModule

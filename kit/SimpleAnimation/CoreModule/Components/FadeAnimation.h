#pragma once
// FadeAnimation: fades the graphic on its object (an image or a label). Show and hide fades set
// the graphic's alpha to the start alpha before building; loop fades leave it as it is.

#include <functional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/object/Ref.h"
#include "engine/ui/Graphic.h"
#include "kit/SimpleAnimation/CoreModule/Components/PresetAnimation.h"

namespace Features::SimpleAnimation::CoreModule {

template <class Base, class Preset, bool kPresetsAlpha>
class FadeAnimation : public PresetAnimation<Base, Preset> {
public:
    void PlayAnimation(std::function<void()> onAnimationEndCallback) override {
        engine::Graphic* graphic = WorkGraphic();
        if (graphic == nullptr) {
            // Nothing to fade: end at once, so a show or hide waiting for it is not held up.
            engine::Log::Write(engine::LogLevel::Error, "Fade animation on an object without a graphic");
            if (onAnimationEndCallback) onAnimationEndCallback();
            return;
        }
        if constexpr (kPresetsAlpha) graphic->color.a = this->settings.startAlpha;
        this->Launch(this->settings.CreateTween(*graphic, std::move(onAnimationEndCallback)));
    }

protected:
    engine::Graphic* WorkGraphic() {
        if (!workGraphic) workGraphic = this->template GetComponent<engine::Graphic>();
        return workGraphic.get();
    }

    engine::Ref<engine::Graphic> workGraphic;
};

}  // namespace Features::SimpleAnimation::CoreModule

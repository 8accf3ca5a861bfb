#pragma once
// TextAnimation: a per-character text fade or move on the label of its object, through the
// TextAnimatorHolder there.

#include <functional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/object/Ref.h"
#include "kit/SimpleAnimation/CoreModule/Components/PresetAnimation.h"
#include "kit/SimpleAnimation/CoreModule/Core/SetStartValuesType.h"
#include "kit/SimpleAnimation/TextAddon/TextAnimatorHolder.h"

namespace Features::SimpleAnimation::TextAddon {

template <class Base, class Preset>
class TextAnimation : public CoreModule::PresetAnimation<Base, Preset> {
public:
    void PlayAnimation(std::function<void()> onAnimationEndCallback) override {
        TextAnimator* animator = Animator();
        if (animator == nullptr) {
            // No shown label to animate: end at once, so the show or hide is not held up.
            engine::Log::Write(engine::LogLevel::Error,
                               "Text animation without an active label and TextAnimatorHolder");
            if (onAnimationEndCallback) onAnimationEndCallback();
            return;
        }
        if (this->settings.setStartValues == SetStartValuesType::OnAnimationStart)
            this->settings.SetStartValues(*animator);
        this->Launch(this->settings.CreateTween(*animator, std::move(onAnimationEndCallback)));
    }

protected:
    engine::Ref<TextAnimatorHolder> textAnimatorHolder;

private:
    TextAnimator* Animator() {
        if (!textAnimatorHolder) textAnimatorHolder = this->template GetComponent<TextAnimatorHolder>();
        auto* holder = textAnimatorHolder.get();
        return holder ? holder->Animator() : nullptr;
    }
};

}  // namespace Features::SimpleAnimation::TextAddon

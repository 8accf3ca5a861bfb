#pragma once
// MoveAnimation: moves its object away from or back to the rest position it had on the first play.
// A show move keeps its finished tween (kKeepFinished), so disabling it later runs it back.

#include <functional>
#include <memory>
#include <utility>

#include <glm/vec3.hpp>

#include "engine/core/Log.h"
#include "engine/object/RectTransform.h"
#include "kit/SimpleAnimation/CoreModule/Components/PresetAnimation.h"
#include "kit/SimpleAnimation/CoreModule/Core/SetStartValuesType.h"

namespace Features::SimpleAnimation::CoreModule {

template <class Base, class Preset, bool kKeepFinished>
class MoveAnimation : public PresetAnimation<Base, Preset> {
public:
    void PlayAnimation(std::function<void()> onAnimationEndCallback) override {
        auto& settings = this->settings;
        const bool anchored = settings.moveType == Preset::MoveType::Anchored;
        engine::RectTransform* rect = MyRectTransform();
        if (anchored && rect == nullptr) {
            engine::Log::Write(engine::LogLevel::Error,
                               "Anchored move animation on an object without a rectangle");
            if (onAnimationEndCallback) onAnimationEndCallback();
            return;
        }
        SaveDefaultValues();
        if (settings.setStartValues == SetStartValuesType::OnAnimationStart)
            settings.SetStartValues(this->transform(), defaultPosition);
        // On a plain transform the end callback sits on the move inside the preset's sequence, out
        // of reach of OnDisabled; this switch keeps a disabled move from calling back anyway.
        auto armed = std::make_shared<bool>(true);
        armed_ = armed;
        auto callback = [armed, end = std::move(onAnimationEndCallback)] {
            if (*armed && end) end();
        };
        engine::TweenPtr tween =
            anchored ? settings.CreateTween(*rect, defaultPosition, std::move(callback))
                     : settings.CreateTween(this->transform(), defaultPosition, std::move(callback));
        if constexpr (kKeepFinished) tween->SetAutoKill(false);
        this->Launch(std::move(tween));
    }
    void OnDisabled() override {
        if (armed_) *armed_ = false;
        PresetAnimation<Base, Preset>::OnDisabled();
    }

    glm::vec3 defaultPosition{0.0f};
    bool isDefaultValuesSaved = false;

protected:
    engine::RectTransform* MyRectTransform() {
        if (myRectTransform == nullptr)
            myRectTransform = dynamic_cast<engine::RectTransform*>(&this->transform());
        return myRectTransform;
    }

    engine::RectTransform* myRectTransform = nullptr;  // the object's own, living as long as it

private:
    // Once per component: later plays return to where the object was when first played.
    void SaveDefaultValues() {
        if (isDefaultValuesSaved) return;
        auto* rect = MyRectTransform();
        defaultPosition = rect ? this->settings.GetDefaultPosition(*rect)
                               : this->settings.GetDefaultPosition(this->transform());
        isDefaultValuesSaved = true;
    }

    std::shared_ptr<bool> armed_;
};

}  // namespace Features::SimpleAnimation::CoreModule

#pragma once
// Animation components for the kit's tests: a show fade and a hide scale over plain floats, and a
// loop that only counts. They follow the contract the real presets keep: play builds a tween that
// calls back at its end, stop pauses it, OnDisabled drops the end action and completes it.

#include <functional>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "kit/SimpleAnimation/CoreModule/Core/LoopAnimationBase.h"
#include "kit/SimpleAnimation/CoreModule/Core/OnDisableAnimationBase.h"
#include "kit/SimpleAnimation/CoreModule/Core/OnEnableAnimationBase.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationLoopHelper.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationOnDisableHelper.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationOnEnableHelper.h"

namespace kit_tests {

using Journal = std::vector<std::string>;

// Drives `value` from `from` to `to` over `duration`, journalling OnDisabled as "label.OnDisabled".
template <class Base>
class FloatAnimation : public Base {
public:
    FloatAnimation(float from, float to, float duration, Journal* journal = nullptr, std::string label = {})
        : from_(from), to_(to), duration_(duration), journal_(journal), label_(std::move(label)) {}

    void PlayAnimation(std::function<void()> onAnimationEndCallback) override {
        ++plays;
        tween = engine::Tweens::FromTo([this](float v) { value = v; }, from_, to_, duration_);
        tween->SetTarget(this).OnComplete(std::move(onAnimationEndCallback));
    }
    void StopAnimation() override {
        if (tween) tween->Pause();
    }
    void OnDisabled() override {
        if (journal_) journal_->push_back(label_ + ".OnDisabled");
        if (!tween) return;
        tween->OnComplete(nullptr);
        tween->PlayBackwards();
        tween->Complete();
    }

    float value = 0.0f;
    int plays = 0;
    engine::TweenPtr tween;

protected:
    void OnDestroy() override {
        engine::Tweens::Kill(static_cast<const void*>(this));
        Base::OnDestroy();
    }

private:
    float from_;
    float to_;
    float duration_;
    Journal* journal_;
    std::string label_;
};

// Alpha 0 -> 1.
class ShowFade : public FloatAnimation<Features::SimpleAnimation::OnEnableAnimationBase> {
public:
    explicit ShowFade(float duration, Journal* journal = nullptr, std::string label = {})
        : FloatAnimation(0.0f, 1.0f, duration, journal, std::move(label)) {}
};

// Scale 1 -> 0.
class HideScale : public FloatAnimation<Features::SimpleAnimation::OnDisableAnimationBase> {
public:
    explicit HideScale(float duration, Journal* journal = nullptr, std::string label = {})
        : FloatAnimation(1.0f, 0.0f, duration, journal, std::move(label)) {}
};

class CountingLoop : public Features::SimpleAnimation::LoopAnimationBase {
public:
    void PlayAnimation(std::function<void()>) override { ++plays; }
    void StopAnimation() override { ++stops; }
    void OnDisabled() override { ++disables; }

    int plays = 0;
    int stops = 0;
    int disables = 0;
};

}  // namespace kit_tests

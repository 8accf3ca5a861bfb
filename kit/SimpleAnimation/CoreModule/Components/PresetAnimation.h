#pragma once
// PresetAnimation: what every animation component shares. It holds one preset record and the
// tween it last built; its helper plays, stops and resets it.

#include <utility>

#include "engine/tween/Tween.h"

namespace Features::SimpleAnimation::CoreModule {

template <class Base, class Preset>
class PresetAnimation : public Base {
public:
    // Pauses the last tween where it is; nothing here resumes it.
    void StopAnimation() override {
        if (animationTween) animationTween->Pause();
    }
    // Jumps a running, delayed or paused tween to its end values without its end callback; a
    // finished tween that is kept runs back to its start instead.
    void OnDisabled() override {
        if (!animationTween) return;
        animationTween->OnComplete(nullptr);
        animationTween->PlayBackwards();
        animationTween->Complete();
    }

    Preset settings;
    engine::TweenPtr animationTween;

protected:
    // Plays a new build. It is bound to this component by hand rather than by a link (which
    // would cost every show a weak reference): killed before the next build and in OnDestroy, so
    // the transform or graphic the preset captured is never written once it is gone. An earlier
    // tween still alive is killed so two never drive one value (a kept show move running back
    // while hidden would fight the next show).
    void Launch(engine::TweenPtr tween) {
        if (animationTween) animationTween->Kill();
        animationTween = std::move(tween);
        animationTween->Play();
    }
    void OnDestroy() override {
        if (animationTween) animationTween->Kill();
        Base::OnDestroy();
    }
};

}  // namespace Features::SimpleAnimation::CoreModule

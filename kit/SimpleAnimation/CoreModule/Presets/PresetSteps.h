#pragma once
// What the plain presets' builds share: a build handed back paused, for its component to play,
// and the action at the end of a run.

#include <functional>
#include <utility>

#include "engine/tween/Tween.h"

namespace Features::SimpleAnimation::CoreModule::Presets {

inline engine::TweenPtr Paused(engine::TweenPtr tween) {
    tween->Pause();
    return tween;
}

// The caller's callback, then the rest values put back when reset (read when the build is made).
inline std::function<void()> EndOfRun(std::function<void()> callback, bool reset,
                                      std::function<void()> resetValues) {
    return [callback = std::move(callback), reset, resetValues = std::move(resetValues)] {
        if (callback) callback();
        if (reset) resetValues();
    };
}

}  // namespace Features::SimpleAnimation::CoreModule::Presets

#pragma once

#include <functional>

namespace Features::SimpleAnimation {

// What every animation component and helper can be asked to do.
class IAnimatable {
public:
    virtual ~IAnimatable() = default;

    // Starts; calls onAnimationEndCallback (an empty function means none) when done.
    virtual void PlayAnimation(std::function<void()> onAnimationEndCallback) = 0;
    // Pauses whatever runs.
    virtual void StopAnimation() = 0;
    // The object tree went inactive: finish at once, without the end callback.
    virtual void OnDisabled() = 0;
};

}  // namespace Features::SimpleAnimation

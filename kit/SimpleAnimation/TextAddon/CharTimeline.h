#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Sequence.h"
#include "kit/SimpleAnimation/CoreModule/Core/ChangableCurve.h"
#include "kit/SimpleAnimation/CoreModule/Core/ChangableFloat.h"

namespace Features::SimpleAnimation::TextAddon {

// The timeline the text presets share: animationTime is shared out over the n characters, each
// playing for time * percent / 100 / n and starting time * (100 - percent) / 100 / n after the one
// before (the last first when reversed, one step after the start). The instant step at time 0 is
// the place for start values applied when the delay has run out.
struct CharTimeline {
    const ChangableFloat& animationTime;
    float animationTimeMovePercent;
    bool reverseCharOrder;
    const ChangableCurve& animationCurve;

    std::shared_ptr<engine::Sequence> Build(
        int characters, std::function<void()> atStart,
        const std::function<engine::TweenPtr(int, float)>& charTween) const;
};

}  // namespace Features::SimpleAnimation::TextAddon

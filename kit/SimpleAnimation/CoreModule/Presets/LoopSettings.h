#pragma once

#include <climits>
#include <cstdint>

#include "engine/json/Field.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Sequence.h"
#include "kit/SimpleAnimation/CoreModule/Core/ChangableFloat.h"

namespace Features::SimpleAnimation::CoreModule::Presets {

// What every loop preset adds to its plain preset: how often and how the cycle repeats, and the
// pause after each cycle.
struct LoopSettings {
    std::int32_t loopCount = -1;  // negative: without end
    engine::LoopType loopType = engine::LoopType::Restart;
    ChangableFloat delayBetweenLoop;

    // Closes a cycle: the pause after it, the repeats, and startDelay once before the first cycle.
    // A negative loopCount is stored as INT_MAX, the count the loop then runs with.
    void Repeat(engine::Sequence& cycle, float startDelay) {
        if (loopCount < 0) loopCount = INT_MAX;
        cycle.AppendInterval(delayBetweenLoop.Value());
        cycle.SetLoops(loopCount, loopType);
        cycle.SetDelay(startDelay);
        cycle.Pause();
    }
};

}  // namespace Features::SimpleAnimation::CoreModule::Presets

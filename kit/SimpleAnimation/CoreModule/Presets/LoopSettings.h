#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/json/Field.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "kit/SimpleAnimation/CoreModule/Core/ChangableFloat.h"
#include "kit/SimpleAnimation/CoreModule/Presets/DelayTakenOut.h"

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

    // The loop of a plain preset's build: build() runs with delayTime held at 0 (the delay comes
    // once, before the first cycle), its own completion action is cleared, and the action
    // completion() then makes runs once, after the last cycle.
    template <class Build, class Completion>
    std::shared_ptr<engine::Sequence> Loop(ChangableFloat& delayTime, Build build, Completion completion) {
        const float startDelay = delayTime.Value();
        engine::TweenPtr step;
        {
            DelayTakenOut noDelay(delayTime);
            step = build();
        }
        step->OnComplete(nullptr);
        auto cycle = engine::Tweens::Sequence();
        cycle->Append(std::move(step));
        cycle->OnComplete(completion());
        Repeat(*cycle, startDelay);
        return cycle;
    }
};

}  // namespace Features::SimpleAnimation::CoreModule::Presets

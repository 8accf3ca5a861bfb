#include "extensions/Timers/InGameTimer.h"

#include "engine/time/Time.h"

namespace extensions {

using engine::Time;

void InGameTimer::Start() {
    startTime = Time::time();
    endTime = Time::time() + timerTime;
    isWork = true;
    if (owner) updateTimerRoutine = owner->StartRoutine(UpdateTimer());
    OnTimerStarted.Invoke();
}

void InGameTimer::Stop() {
    StopRoutine();
    isWork = false;
    OnTimerStopped.Invoke();
}

void InGameTimer::Pause() {
    pausedTime = Time::time();
    StopRoutine();
}

void InGameTimer::Continue() {
    endTime = Time::time() + (endTime - pausedTime);
    if (owner) updateTimerRoutine = owner->StartRoutine(UpdateTimer());
}

float InGameTimer::TimeFromStart() const {
    return Time::time() - startTime;
}

float InGameTimer::TimeToEnd() const {
    return endTime - Time::time();
}

void InGameTimer::StopRoutine() {
    if (owner) owner->StopRoutine(updateTimerRoutine);
    updateTimerRoutine = {};
}

engine::Routine InGameTimer::UpdateTimer() {
    while (Time::time() < endTime) {
        co_await engine::NextFrame();
        OnTimerTick.Invoke(*this, endTime - Time::time());
    }
    isWork = false;
    OnTimerEnded.Invoke();
}

}  // namespace extensions

/*
 * Start sets an end time on the game clock and launches a routine that compares the clock with it
 * every frame. Pause drops that routine, and Continue shifts the end time and launches a new one.
 */
#include "extensions/Timers/InGameTimer.h"

#include "engine/time/Time.h"

namespace extensions {

using engine::Time;

void InGameTimer::Start() {
    startTime = Time::time();
    endTime = Time::time() + timerTime;
    isWork = true;
    if (owner) updateTimerRoutine = owner->StartRoutine(UpdateTimer());
    onTimerStarted_.Invoke();
}

void InGameTimer::Stop() {
    StopRoutine();
    isWork = false;
    onTimerStopped_.Invoke();
}

void InGameTimer::Pause() {
    pausedTime = Time::time();
    StopRoutine();
}

void InGameTimer::Continue() {
    // With the end at 10, a pause at 4 and a resume at 7, the new end is 13. startTime stays, so
    // TimeFromStart includes the pause.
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

engine::Routine<> InGameTimer::UpdateTimer() {
    while (Time::time() < endTime) {
        co_await engine::NextFrame();
        onTimerTick_.Invoke(*this, endTime - Time::time());
    }
    // Cleared before the event, so listeners already read IsWork as false.
    isWork = false;
    onTimerEnded_.Invoke();
}

}  // namespace extensions

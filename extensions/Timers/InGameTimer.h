#pragma once
// A count-down on the game clock (scaled time). It ticks once a frame with the time left and
// ends in the frame the clock reaches its end. Its routine runs on an owner component, so while
// the owner does not run routines (inactive, destroyed) the timer neither ticks nor ends.

#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace extensions {

class InGameTimer {
public:
    using OnTimerTickDelegate = engine::Event<InGameTimer&, float>;

    InGameTimer(engine::Component& owner, float time) : owner(&owner), timerTime(time) {}
    // A timer that goes first takes its routine with it (the routine refers to the timer).
    ~InGameTimer() { StopRoutine(); }
    InGameTimer(const InGameTimer&) = delete;
    InGameTimer& operator=(const InGameTimer&) = delete;

    // Begins a run of timerTime seconds. Does not stop a routine already running: start a timer
    // that is not running, or after Stop.
    void Start();
    // Ends the run at once, without OnTimerEnded.
    void Stop();
    // Freezes the run; IsWork stays true.
    void Pause();
    // Resumes with the time that was left at Pause (with no Pause before, pausedTime is 0).
    void Continue();
    // Takes effect at the next Start.
    void SetWorkTime(float workTime) { timerTime = workTime; }

    bool IsWork() const { return isWork; }
    float TimeFromStart() const;
    // Negative once the end has passed; keeps counting after a stop or an end.
    float TimeToEnd() const;
    float EndTime() const { return endTime; }

    engine::Sink<InGameTimer&, float> OnTimerTick{onTimerTick_};
    engine::Sink<> OnTimerStarted{onTimerStarted_};
    engine::Sink<> OnTimerStopped{onTimerStopped_};
    engine::Sink<> OnTimerEnded{onTimerEnded_};

private:
    OnTimerTickDelegate onTimerTick_;
    engine::Event<> onTimerStarted_;
    engine::Event<> onTimerStopped_;
    engine::Event<> onTimerEnded_;

    engine::Routine<> UpdateTimer();
    void StopRoutine();

    engine::Ref<engine::Component> owner;
    float timerTime;
    bool isWork = false;
    float startTime = 0;
    float endTime = 0;
    float pausedTime = 0;
    engine::RoutineHandle updateTimerRoutine;
};

}  // namespace extensions

#pragma once
// Offline time: while the publisher's server cannot be reached, the seconds are banked into the
// SDK's settings file in pieces of at least WaitForSecounds (10 s), so they survive restarts; once
// the server answers again the total is sent as "offline_time" and the bank is emptied. One
// tracking step a second, each asking the server's time (up to 3 s while it is unreachable).

#include "engine/routine/Routine.h"

namespace vantorell {

struct VantorellOfflineManagerStatics {
    float WaitForSecounds = 10;
    engine::RoutineHandle offlineTask;
    // Unscaled time when the running offline stretch was last measured; 0 when none runs.
    double _startTime = 0;
    bool _isServerOffline = false;
};

class VantorellOfflineManager {
public:
    static constexpr float kStepSeconds = 1.0f;

    // Starts the loop on the SDK's persistent object; a running loop is replaced.
    static void StartTracking();
    static void CancelOfflineTask();
    // One step at unscaled time t: asks the server's time, then banks or reports.
    static void TrackingStep(double t);
    // The banked seconds as sent: rounded to a whole number, halves to even.
    static long RoundedOfflineSeconds(float seconds);

    static inline VantorellOfflineManagerStatics statics{};
    static void ResetStatics() { statics = VantorellOfflineManagerStatics{}; }

private:
    static engine::Routine<> TrackingLoop();
};

}  // namespace vantorell

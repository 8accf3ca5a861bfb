#pragma once
// The haptics plugin: a light pulse, suppressed while the global enable flag is off. Headless
// there is no motor, so pulses are counted and logged instead.

namespace engine {

// Process-wide, as the platform plugin's state is; tests reset it between cases.
struct HapticsStatics {
    bool enabled = true;
    int pulseCount = 0;
};

class Haptics {
public:
    static void SetEnabled(bool enabled);
    static bool enabled();
    // A short, light vibration when enabled; nothing otherwise.
    static void LightPulse();
    // Pulses given since the start (or the last reset).
    static int pulseCount();
    static void ResetStatics();

private:
    static inline HapticsStatics statics_{};
};

}  // namespace engine

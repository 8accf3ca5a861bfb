/*
 * Keeps one process-wide enable flag and pulse count; a pulse requested while the flag is off is
 * neither counted nor logged.
 */
#include "engine/haptics/Haptics.h"

#include "engine/core/Log.h"

namespace engine {

void Haptics::SetEnabled(bool enabled) {
    statics_.enabled = enabled;
}

bool Haptics::enabled() {
    return statics_.enabled;
}

void Haptics::LightPulse() {
    if (!statics_.enabled) return;
    ++statics_.pulseCount;
    Log::Debug("Haptics: light pulse");
}

int Haptics::pulseCount() {
    return statics_.pulseCount;
}

void Haptics::ResetStatics() {
    statics_ = HapticsStatics{};
}

}  // namespace engine

/*
 * Converts elapsed unscaled time to whole audio frames and advances the mixer silently.
 */
#include "engine/audio/NullAudioDevice.h"

namespace engine {

void NullAudioDevice::Feed(AudioMixer& mixer, float unscaledDt) {
    // Written negated so that NaN returns too.
    if (!(unscaledDt > 0.0f)) return;
    pendingFrames_ += static_cast<double>(unscaledDt) * kSampleRate;
    const auto frames = static_cast<long long>(pendingFrames_);
    pendingFrames_ -= static_cast<double>(frames);
    mixer.Advance(frames, kSampleRate);
}

}  // namespace engine

#include "engine/audio/NullAudioDevice.h"

#include <algorithm>

namespace engine {

void NullAudioDevice::Feed(AudioMixer& mixer, float unscaledDt) {
    if (!(unscaledDt > 0.0f)) return;
    pendingFrames_ += static_cast<double>(unscaledDt) * kSampleRate;
    auto frames = static_cast<long long>(pendingFrames_);
    pendingFrames_ -= static_cast<double>(frames);
    // Long frames are mixed in chunks, so the buffer stays small.
    if (scratch_.empty()) scratch_.resize(2 * kChunkFrames);
    while (frames > 0) {
        const int chunk = static_cast<int>(std::min<long long>(frames, kChunkFrames));
        mixer.Mix(scratch_.data(), chunk, kSampleRate);
        frames -= chunk;
    }
}

}  // namespace engine

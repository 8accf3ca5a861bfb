#pragma once
// The headless device: mixes each frame's worth of samples and discards them, so play positions
// advance exactly as they would with sound.

#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class NullAudioDevice : public AudioDevice {
protected:
    void Feed(AudioMixer& mixer, float unscaledDt) override;

private:
    static constexpr int kChunkFrames = 4096;
    std::vector<float> scratch_;
    double pendingFrames_ = 0.0;  // the fraction of a frame not mixed yet
};

}  // namespace engine

#pragma once
// The headless device: nobody listens, so nothing is mixed; each frame moves the play positions
// on exactly as far as a device with sound would.

#include "engine/audio/AudioDevice.h"

namespace engine {

class NullAudioDevice : public AudioDevice {
protected:
    void Feed(AudioMixer& mixer, float unscaledDt) override;

private:
    double pendingFrames_ = 0.0;  // the fraction of a frame not played yet
};

}  // namespace engine

#pragma once
// Where the engine's mix goes. The engine pumps its device once a frame on the main thread; a
// device with a real output calls AudioMixer::Mix from its own thread as the output asks.

#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioDevice {
public:
    static constexpr int kSampleRate = 48000;

    virtual ~AudioDevice() = default;

    // Hands the frame's source changes to the mixer, then lets the device do its part for a
    // frame of unscaledDt real seconds.
    void Pump(AudioMixer& mixer, float unscaledDt) {
        mixer.Sync();
        Feed(mixer, unscaledDt);
    }

protected:
    virtual void Feed(AudioMixer& mixer, float unscaledDt) = 0;
};

}  // namespace engine

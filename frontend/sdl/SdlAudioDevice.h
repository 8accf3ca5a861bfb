#pragma once
// The engine's mix on SDL's audio output: SDL's audio thread pulls AudioMixer::Mix as the
// device asks, so the frame loop only hands over source changes.

#include <SDL.h>

#include <memory>

#include "engine/audio/AudioDevice.h"

namespace catnook::frontend {

class SdlAudioDevice : public engine::AudioDevice {
public:
    // Opens the default output (starting SDL's audio subsystem); null, with a log line, when
    // there is none, and the game plays on silently.
    static std::unique_ptr<SdlAudioDevice> Open(engine::AudioMixer& mixer);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

protected:
    void Feed(engine::AudioMixer& mixer, float unscaledDt) override;

private:
    // What the callback reads; fixed before the device starts playing.
    struct Target {
        engine::AudioMixer* mixer;
        int rate = 0;
    };
    SdlAudioDevice(std::unique_ptr<Target> target, SDL_AudioDeviceID device)
        : target_(std::move(target)), device_(device) {}
    static void Callback(void* target, Uint8* stream, int bytes);

    std::unique_ptr<Target> target_;
    SDL_AudioDeviceID device_;
    bool started_ = false;
};

}  // namespace catnook::frontend

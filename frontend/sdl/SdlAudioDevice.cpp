/*
 * Plays the engine's mix by letting SDL's callback ask the mixer for samples. Open prepares the
 * callback's target and a device that starts paused, and the first Feed sets it going. The mixer
 * is only borrowed and must outlive the device.
 */
#include "frontend/sdl/SdlAudioDevice.h"

#include "engine/core/Log.h"

namespace catnook::frontend {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(engine::AudioMixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Format(engine::LogLevel::Warning, "No sound: {}", SDL_GetError());
        return nullptr;
    }
    // On the heap, so the address given to SDL stays valid when ownership moves into the device
    // object.
    auto target = std::make_unique<Target>(Target{&mixer});
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &Callback;
    want.userdata = target.get();
    SDL_AudioSpec got{};
    const SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &want, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        engine::Log::Format(engine::LogLevel::Warning, "No sound: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Only the rate may differ from the request. The device is still paused, so no callback reads
    // it too early.
    target->rate = got.freq;
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(std::move(target), device));
}

SdlAudioDevice::~SdlAudioDevice() {
    // Closing waits for a running callback, so the mixer is not used after this.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Callback(void* target, Uint8* stream, int bytes) {
    const auto* t = static_cast<const Target*>(target);
    // A stereo float frame is 8 bytes, so 8192 bytes are 1024 frames.
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    t->mixer->Mix(reinterpret_cast<float*>(stream), frames, t->rate);
}

void SdlAudioDevice::Feed(engine::AudioMixer&, float) {
    if (started_) return;
    SDL_PauseAudioDevice(device_, 0);
    started_ = true;
}

}  // namespace catnook::frontend

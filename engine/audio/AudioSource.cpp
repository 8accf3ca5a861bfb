/*
 * Gives the game-side half of a source: its public fields belong to the main thread, and the mixer
 * plays from the private voice copy. Play checks the clip and active state before registering with
 * the current engine's mixer, and queries lock that mixer's mutex because the voice may be
 * advancing on the audio thread.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"

namespace engine {

AudioSource::~AudioSource() {
    // The mixer lists this source by raw pointer, so it has to be taken out before the memory
    // goes.
    if (mixer_) mixer_->Stop(*this);
}

void AudioSource::Play() {
    if (!clip) {
        Log::Format(LogLevel::Warning, "AudioSource on '{}' has no clip to play", name());
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Format(LogLevel::Warning, "AudioSource on '{}' cannot play while it is inactive", name());
        return;
    }
    Engine::Current().mixer().Play(*this);
}

void AudioSource::Stop() {
    if (mixer_) mixer_->Stop(*this);
}

bool AudioSource::isPlaying() const {
    if (!mixer_) return false;
    std::lock_guard lock(mixer_->mutex_);
    return voice_.playing;
}

float AudioSource::time() const {
    if (!mixer_) return 0.0f;
    std::lock_guard lock(mixer_->mutex_);
    if (!voice_.playing || !voice_.clip || voice_.clip->sampleRate <= 0) return 0.0f;
    // The position counts clip frames, so pitch changes how fast this time runs: at pitch 2 it
    // gains two seconds per second heard.
    return static_cast<float>(voice_.position / voice_.clip->sampleRate);
}

void AudioSource::OnDisable() {
    Stop();
}

// Callers hold the mixer's mutex, as Mix reads these values under it.
void AudioSource::CopyFieldsToVoice() {
    voice_.group = outputAudioMixerGroup;
    // Written so that NaN lands on the safe side too.
    voice_.volume = volume > 0.0f ? volume : 0.0f;
    voice_.pitch = pitch > 0.0f ? pitch : 0.0f;
    // Clamping would pass NaN through, so any non-finite pan is centred instead.
    voice_.pan = std::isfinite(panStereo) ? std::clamp(panStereo, -1.0f, 1.0f) : 0.0f;
    voice_.loop = loop;
}

}  // namespace engine

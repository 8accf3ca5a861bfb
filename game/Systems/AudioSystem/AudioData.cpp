/*
 * Copies a sound's settings onto an audio source, replacing what an earlier sound left there;
 * looping is left to the caller.
 */
#include "game/Systems/AudioSystem/AudioData.h"

#include "engine/audio/AudioSource.h"

namespace catnook {

void AudioData::ConfigureAudioSource(engine::AudioSource& source) const {
    source.clip = clip;
    source.outputAudioMixerGroup = output;
    source.volume = volume;
    source.pitch = pitch;
    source.panStereo = stereoPan;
}

}  // namespace catnook

#pragma once
// The mixer: a tree of groups under "Master", volume parameters exposed by name, and the summing
// of every playing AudioSource into interleaved stereo.
//
// Threads: groups, parameters and sources are changed on the main thread; Mix may run on the
// audio device's thread. Source fields reach the mixer at Play and at Sync (once a frame, from
// the engine), under a mutex that Mix holds while it sums; Mix allocates nothing.

#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"

namespace engine {

class AudioSource;

class AudioMixer {
public:
    // A group at this volume or below is silent.
    static constexpr float kSilenceDb = -80.0f;

    AudioMixer();
    // Sources still playing stop and forget this mixer.
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    AudioMixerGroup& master() { return groups_.front(); }
    // A new group under parent (null: master). Throws when the name is taken or the parent
    // belongs to another mixer.
    AudioMixerGroup& AddGroup(std::string name, AudioMixerGroup* parent = nullptr);
    // The group with this name, or null.
    AudioMixerGroup* FindGroup(std::string_view name);
    // Makes the group's volume settable as `parameter`. Throws when the parameter is taken or the
    // group belongs to another mixer.
    void ExposeVolume(std::string parameter, AudioMixerGroup& group);
    // Sets or reads an exposed volume in decibels. An unknown parameter (or, when setting, a value
    // that is not a number) is logged as a warning and gives false.
    bool SetFloat(std::string_view parameter, float dB);
    bool GetFloat(std::string_view parameter, float& dB) const;

    // Writes `frames` frames of interleaved stereo at `sampleRate`: every playing source resampled
    // by its pitch, scaled by its volume and its group chain, panned, summed and clipped to -1..1.
    // Advances the sources; one that is not looping stops at the end of its clip.
    void Mix(float* stereoOut, int frames, int sampleRate);
    // Moves every playing source on by `frames` frames at `sampleRate` as Mix would, summing
    // nothing: for a device nobody listens to.
    void Advance(long long frames, int sampleRate);
    // Main thread, once a frame: hands the sources' current fields to the mixer and stops those
    // whose object is no longer active.
    void Sync();
    std::size_t playingCount() const;

private:
    friend class AudioSource;
    void Play(AudioSource& source);
    void Stop(AudioSource& source);
    bool Owns(const AudioMixerGroup& group) const;
    // The linear gain of a group and the groups above it.
    static float GroupGain(const AudioMixerGroup* group);
    static void MixVoice(AudioSource& source, float gain, float* stereoOut, int frames, int sampleRate);
    // Moves the voice on by `frames` frames unheard; one whose clip cannot be played stops.
    static void SkipVoice(AudioSource& source, double frames, int sampleRate);

    mutable std::mutex mutex_;
    std::deque<AudioMixerGroup> groups_;  // stable addresses; front() is master
    std::vector<std::pair<std::string, AudioMixerGroup*>> exposed_;
    std::vector<AudioSource*> playing_;
};

}  // namespace engine

#pragma once
// A mixing group: its volume applies to every source routed to it and to its child groups.
// Groups belong to an AudioMixer and live as long as it does. The volume may be set from the
// main thread while the mixer reads it on the audio thread.

#include <atomic>
#include <string>

namespace engine {

class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, AudioMixerGroup* parent) : name_(std::move(name)), parent_(parent) {}
    AudioMixerGroup(const AudioMixerGroup&) = delete;
    AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

    const std::string& name() const { return name_; }
    // The group this one mixes into; null for the master group.
    AudioMixerGroup* parent() const { return parent_; }
    // Volume in decibels: 0 is unity, -80 and below is silence.
    float volume() const { return volumeDb_.load(std::memory_order_relaxed); }
    void SetVolume(float dB) { volumeDb_.store(dB, std::memory_order_relaxed); }

private:
    std::string name_;
    AudioMixerGroup* parent_;
    std::atomic<float> volumeDb_{0.0f};
};

}  // namespace engine

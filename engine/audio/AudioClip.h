#pragma once
// PCM sound data: interleaved float samples in -1..1 at a sample rate.

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    int sampleRate = 48000;
    int channels = 1;
    std::vector<float> samples;  // interleaved, -1..1

    // Frames held (samples per channel).
    std::size_t frameCount() const;
    // Seconds at the clip's own sample rate; 0 for a clip without a valid rate or channel count.
    float length() const;

    // A mono sine at half scale that fades in and out over a few milliseconds, so it starts and
    // ends without a click: for tests and placeholder sounds. Throws on a frequency, length or
    // rate that is not positive.
    static std::shared_ptr<AudioClip> Tone(std::string name, float frequencyHz, float seconds,
                                           int sampleRate = 48000);
};

}  // namespace engine

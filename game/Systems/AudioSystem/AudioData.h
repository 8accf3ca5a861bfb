#pragma once
// One game sound: its clip and how it is played (a configured data asset).

#include <memory>

namespace engine {
struct AudioClip;
class AudioMixerGroup;
class AudioSource;
}  // namespace engine

namespace catnook {

class AudioData {
public:
    std::shared_ptr<const engine::AudioClip> clip;
    // The music or the sounds group: decides which player switch silences it. Null: master.
    engine::AudioMixerGroup* output = nullptr;
    float volume = 1.0f;
    float pitch = 1.0f;
    float stereoPan = 0.0f;

    void ConfigureAudioSource(engine::AudioSource& source) const;
};

}  // namespace catnook

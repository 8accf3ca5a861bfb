#pragma once
// Plays every game sound on pooled sources that live under this object for the whole run:
// one-shots go back to the pool when their clip's length has passed, looped sounds when they are
// stopped. Sounds played at the same time each get a source of their own.

#include <cstddef>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class AudioSource;
}

namespace catnook {

class AudioData;

class AudioManager : public engine::Component {
public:
    // The switched-off template that pooled sources are made like.
    engine::AudioSource* audioSourcePrefab = nullptr;

    // Creates the template "[AudioSource]" under this object.
    void Construct();

    // Plays the sound once. A sound without a clip is logged and not played.
    void PlayAudio(const AudioData& audioData);
    // Plays the sound looped until StopLoopedAudio; null when it has no clip.
    engine::AudioSource* PlayLoopedAudio(const AudioData& audioData);
    // Fades the source out over stopTime seconds, then returns it to the pool.
    void StopLoopedAudio(engine::AudioSource* audioSource, float stopTime);

    // Sources made so far, and those playing or fading now.
    std::size_t pooledCount() const;
    std::size_t inUseCount() const;

private:
    struct Pooled {
        engine::Ref<engine::AudioSource> source;
        bool inUse = false;
    };
    engine::AudioSource* Take(const AudioData& audioData, bool loop);
    void Return(engine::AudioSource* source);
    Pooled* Find(const engine::AudioSource* source);

    std::vector<Pooled> pool_;
};

}  // namespace catnook

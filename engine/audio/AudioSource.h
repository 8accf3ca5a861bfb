#pragma once
// Plays a clip through the engine's mixer. It takes part in mixing while it is playing and its
// object is active; deactivating or destroying the object stops it. Fields changed while it plays
// are heard from the next frame on; the clip is the one it had at Play.

#include <memory>

#include "engine/object/Component.h"

namespace engine {

struct AudioClip;
class AudioMixer;
class AudioMixerGroup;

class AudioSource : public Component {
public:
    ~AudioSource() override;

    std::shared_ptr<const AudioClip> clip;
    AudioMixerGroup* outputAudioMixerGroup = nullptr;  // null: master
    float volume = 1.0f;                               // linear, below 0 counts as 0
    float pitch = 1.0f;                                // playback speed, below 0 counts as 0
    float panStereo = 0.0f;                            // -1 left .. 1 right
    bool loop = false;

    // Plays the clip from its start (again, if it was playing). Without a clip, or while the
    // source is not active and enabled, it logs a warning and plays nothing.
    void Play();
    void Stop();
    bool isPlaying() const;
    // Seconds into the clip; 0 when not playing.
    float time() const;

protected:
    void OnDisable() override;

private:
    friend class AudioMixer;
    // What the mixer plays from; guarded by the mixer's mutex.
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        const AudioMixerGroup* group = nullptr;
        float volume = 1.0f;
        float pitch = 1.0f;
        float pan = 0.0f;
        bool loop = false;
        bool playing = false;
        double position = 0.0;  // in clip frames
    };
    void CopyFieldsToVoice();

    Voice voice_;
    AudioMixer* mixer_ = nullptr;  // set while registered with a mixer
};

}  // namespace engine

/*
 * Plays sounds on a pool of child sources that grows only when no idle one is left. Both kinds of
 * sound start through Take and end through Return: a one-shot by a delayed call, a looped one by
 * StopLoopedAudio, at once or after a fade. A slot's inUse flag says who may touch the source, so
 * a looped source should not be used by its caller after it is stopped.
 */
#include "game/Systems/AudioSystem/AudioManager.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Guarded.h"
#include "engine/tween/OwnedTweens.h"
#include "engine/tween/Tweens.h"
#include "game/Systems/AudioSystem/AudioData.h"

namespace catnook {

namespace {
constexpr const char* kSourceName = "[AudioSource]";
}

// The template never enters pool_, so neither count includes it.
void AudioManager::Construct() {
    auto& object = engine::GameObject::Create(kSourceName, &gameObject());
    audioSourcePrefab = &object.AddComponent<engine::AudioSource>();
    object.SetActive(false);
}

void AudioManager::PlayAudio(const AudioData& audioData) {
    if (!audioData.clip) {
        engine::Log::Warning("AudioManager: the sound has no clip; nothing is played");
        return;
    }
    auto* source = Take(audioData, false);
    // The call is tied to the source and guarded by this manager, since either may be destroyed
    // before the clip's length has passed.
    engine::OwnedTweens(*source).DelayedCall(audioData.clip->length(),
                                             engine::Guarded(this, [this, source] { Return(source); }));
}

engine::AudioSource* AudioManager::PlayLoopedAudio(const AudioData& audioData) {
    if (!audioData.clip) {
        engine::Log::Warning("AudioManager: the looped sound has no clip; nothing is played");
        return nullptr;
    }
    return Take(audioData, true);
}

void AudioManager::StopLoopedAudio(engine::AudioSource* audioSource, float stopTime) {
    // A null, a source from elsewhere and one already returned all end here with a warning.
    const Pooled* slot = Find(audioSource);
    if (!slot || !slot->inUse) {
        engine::Log::Warning(
            "AudioManager: StopLoopedAudio was given a source that is not playing from the pool");
        return;
    }
    // A later stop replaces an earlier one's fade.
    engine::Tweens::Kill(static_cast<const void*>(audioSource));
    // Written as a negation so that NaN is also stopped at once, along with zero and negative
    // times. The kill above comes first, so an earlier fade cannot return the source again later.
    if (!(stopTime > 0.0f)) {
        Return(audioSource);
        return;
    }
    // Linked to the source, so the tween never touches it once it is gone.
    engine::OwnedTweens(*audioSource)
        .To([audioSource] { return audioSource->volume; },
            [audioSource](float v) { audioSource->volume = v; }, 0.0f, stopTime)
        ->OnComplete(engine::Guarded(this, [this, audioSource] { Return(audioSource); }));
}

std::size_t AudioManager::pooledCount() const {
    // Slots whose source was destroyed stay in the pool until the next Take, so they are left out
    // of the count.
    return static_cast<std::size_t>(std::count_if(
        pool_.begin(), pool_.end(), [](const Pooled& p) { return static_cast<bool>(p.source); }));
}

std::size_t AudioManager::inUseCount() const {
    return static_cast<std::size_t>(
        std::count_if(pool_.begin(), pool_.end(), [](const Pooled& p) { return p.source && p.inUse; }));
}

engine::AudioSource* AudioManager::Take(const AudioData& audioData, bool loop) {
    // Dead slots go first; otherwise the search below could choose an idle one and use a source
    // that no longer exists.
    std::erase_if(pool_, [](const Pooled& p) { return !p.source; });
    auto idle = std::find_if(pool_.begin(), pool_.end(), [](const Pooled& p) { return !p.inUse; });
    engine::AudioSource* source = nullptr;
    if (idle != pool_.end()) {
        idle->inUse = true;
        source = idle->source.get();
        source->gameObject().SetActive(true);
    } else {
        source = &engine::GameObject::Create(kSourceName, &gameObject()).AddComponent<engine::AudioSource>();
        // Growing the vector can move its slots, so a pointer from Find must not be kept across a
        // Take.
        pool_.push_back({engine::Ref<engine::AudioSource>(source), true});
    }
    source->loop = loop;
    // Reused sources are configured again for each sound; one that was faded out comes back with
    // its volume at 0.
    audioData.ConfigureAudioSource(*source);
    source->Play();
    return source;
}

void AudioManager::Return(engine::AudioSource* source) {
    Pooled* slot = Find(source);
    // A second return of the same source does nothing. The pointer is only compared until its slot
    // is found, so a source that is gone is never dereferenced.
    if (!slot || !slot->inUse) return;
    slot->inUse = false;
    source->Stop();
    source->gameObject().SetActive(false);
}

AudioManager::Pooled* AudioManager::Find(const engine::AudioSource* source) {
    // Without this check a null could match a slot whose source has been destroyed.
    if (!source) return nullptr;
    auto it =
        std::find_if(pool_.begin(), pool_.end(), [&](const Pooled& p) { return p.source.get() == source; });
    return it == pool_.end() ? nullptr : &*it;
}

}  // namespace catnook

/*
 * Sums the voices of playing sources into an interleaved stereo buffer, scaling each by its own
 * volume, its pan and the gain of its group chain. Play enters a source in playing_ and fills its
 * voice, Sync refreshes that voice from the source's fields, and Mix or Advance moves it along in
 * time. A voice that runs out is only flagged there; its source leaves the list at the next Sync.
 * The list and the voices are shared between threads, so they are touched under mutex_.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

namespace engine {

AudioMixer::AudioMixer() {
    // GroupGain walks up the parents until it meets this null.
    groups_.emplace_back("Master", nullptr);
    // Room for 64 sources before Play has to reallocate while holding the lock; more than that
    // still work.
    playing_.reserve(64);
}

AudioMixer::~AudioMixer() {
    std::lock_guard lock(mutex_);
    // Sources may outlive the mixer, so none may keep a pointer to it.
    for (auto* source : playing_) {
        source->voice_ = {};
        source->mixer_ = nullptr;
    }
}

AudioMixerGroup& AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent) {
    if (FindGroup(name))
        throw std::invalid_argument(fmt::format("AudioMixer::AddGroup: a group named '{}' exists", name));
    // A parent must already be in this mixer, so chains built here cannot form a loop. Children
    // and exposed parameters keep group addresses, so groups_ must not move its elements when it
    // grows.
    if (parent && !Owns(*parent))
        throw std::invalid_argument("AudioMixer::AddGroup: the parent group belongs to another mixer");
    // Master's own parent stays null; every other group ends its chain at master.
    return groups_.emplace_back(std::move(name), parent ? parent : &master());
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) {
    for (auto& g : groups_)
        if (g.name() == name) return &g;
    return nullptr;
}

void AudioMixer::ExposeVolume(std::string parameter, AudioMixerGroup& group) {
    if (!Owns(group))
        throw std::invalid_argument("AudioMixer::ExposeVolume: the group belongs to another mixer");
    for (auto& [name, g] : exposed_)
        if (name == parameter)
            throw std::invalid_argument(
                fmt::format("AudioMixer::ExposeVolume: '{}' is exposed already", parameter));
    exposed_.emplace_back(std::move(parameter), &group);
}

bool AudioMixer::SetFloat(std::string_view parameter, float dB) {
    if (std::isnan(dB)) {
        Log::Format(LogLevel::Warning, "AudioMixer: '{}' cannot be set to NaN", parameter);
        return false;
    }
    for (auto& [name, group] : exposed_) {
        if (name != parameter) continue;
        group->SetVolume(dB);
        return true;
    }
    Log::Format(LogLevel::Warning, "AudioMixer: no exposed parameter '{}'", parameter);
    return false;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& dB) const {
    for (auto& [name, group] : exposed_) {
        if (name != parameter) continue;
        dB = group->volume();
        return true;
    }
    Log::Format(LogLevel::Warning, "AudioMixer: no exposed parameter '{}'", parameter);
    return false;
}

std::size_t AudioMixer::playingCount() const {
    std::lock_guard lock(mutex_);
    // Voices that ended since the last Sync are still listed, so the flag is counted rather than
    // the list's size.
    return static_cast<std::size_t>(std::count_if(playing_.begin(), playing_.end(),
                                                  [](const AudioSource* s) { return s->voice_.playing; }));
}

// Playing a source that is already listed restarts it from the beginning without a second entry.
// The source needs a clip, since mixing dereferences it unchecked.
void AudioMixer::Play(AudioSource& source) {
    std::lock_guard lock(mutex_);
    auto& voice = source.voice_;
    voice.clip = source.clip;
    source.CopyFieldsToVoice();
    voice.position = 0.0;
    voice.playing = true;
    if (source.mixer_ != this) {
        source.mixer_ = this;
        playing_.push_back(&source);
    }
}

// Once this returns, Mix can no longer reach the source. Stopping one that is not listed just
// resets its voice.
void AudioMixer::Stop(AudioSource& source) {
    std::lock_guard lock(mutex_);
    std::erase(playing_, &source);
    source.voice_ = {};
    source.mixer_ = nullptr;
}

void AudioMixer::Sync() {
    std::lock_guard lock(mutex_);
    // Ended voices leave here rather than in Mix, so their clips are released on this thread.
    std::erase_if(playing_, [](AudioSource* source) {
        // A disabled source is dropped like an ended one and its position is lost, so enabling it
        // again takes another Play to be heard.
        if (source->voice_.playing && source->isActiveAndEnabled()) {
            source->CopyFieldsToVoice();
            return false;
        }
        source->voice_ = {};
        source->mixer_ = nullptr;
        return true;
    });
}

bool AudioMixer::Owns(const AudioMixerGroup& group) const {
    return std::any_of(groups_.begin(), groups_.end(),
                       [&](const AudioMixerGroup& g) { return &g == &group; });
}

// Decibels become factors that multiply up the chain: -20 dB is 0.1, so a -20 dB group under a -20
// dB parent gives 0.01.
float AudioMixer::GroupGain(const AudioMixerGroup* group) {
    float gain = 1.0f;
    for (; group; group = group->parent()) {
        const float dB = group->volume();
        // Written as a negation so that NaN counts as silence too.
        if (!(dB > kSilenceDb)) return 0.0f;
        gain *= std::pow(10.0f, dB / 20.0f);
    }
    return gain;
}

void AudioMixer::Mix(float* stereoOut, int frames, int sampleRate) {
    if (frames <= 0) return;
    // Cleared before the rate check, so a bad rate yields silence instead of stale data.
    std::fill(stereoOut, stereoOut + 2 * static_cast<std::size_t>(frames), 0.0f);
    if (sampleRate <= 0) return;
    std::lock_guard lock(mutex_);
    for (auto* source : playing_) {
        auto& voice = source->voice_;
        if (!voice.playing) continue;
        const float gain = voice.volume * GroupGain(voice.group ? voice.group : &master());
        MixVoice(*source, gain, stereoOut, frames, sampleRate);
    }
    // Clamped only after all voices are summed: two at 0.8 make 1.6, which becomes 1.
    for (std::size_t i = 0, n = 2 * static_cast<std::size_t>(frames); i < n; ++i)
        stereoOut[i] = std::clamp(stereoOut[i], -1.0f, 1.0f);
}

void AudioMixer::Advance(long long frames, int sampleRate) {
    if (frames <= 0 || sampleRate <= 0) return;
    std::lock_guard lock(mutex_);
    for (auto* source : playing_)
        if (source->voice_.playing) SkipVoice(*source, static_cast<double>(frames), sampleRate);
}

// The caller holds mutex_, as for MixVoice.
void AudioMixer::SkipVoice(AudioSource& source, double frames, int sampleRate) {
    auto& voice = source.voice_;
    const AudioClip& clip = *voice.clip;
    const double end = static_cast<double>(clip.frameCount());
    if (end == 0 || clip.sampleRate <= 0) {
        voice.playing = false;
        return;
    }
    // A 24000 Hz clip at pitch 1 moves 240 clip frames during 480 output frames at 48000 Hz.
    voice.position += static_cast<double>(voice.pitch) * clip.sampleRate / sampleRate * frames;
    if (voice.position < end) return;
    voice.playing = voice.loop;
    // The overshoot is kept: position 250 in a 100-frame loop becomes 50.
    voice.position = voice.loop ? std::fmod(voice.position, end) : 0.0;
}

void AudioMixer::MixVoice(AudioSource& source, float gain, float* stereoOut, int frames, int sampleRate) {
    auto& voice = source.voice_;
    const AudioClip& clip = *voice.clip;
    const auto length = static_cast<std::int64_t>(clip.frameCount());
    if (length == 0 || clip.sampleRate <= 0) {
        voice.playing = false;
        return;
    }
    if (gain <= 0.0f) {
        // Silent, yet time goes on as if heard.
        SkipVoice(source, frames, sampleRate);
        return;
    }
    const double step = static_cast<double>(voice.pitch) * clip.sampleRate / sampleRate;
    const double end = static_cast<double>(length);

    // Balance pan: the far side fades out, the near side stays at full level.
    const float left = gain * std::min(1.0f, 1.0f - voice.pan);
    // At pan 0.5 the left side gets half the gain and the right all of it.
    const float right = gain * std::min(1.0f, 1.0f + voice.pan);
    const int channels = clip.channels;
    const float* samples = clip.samples.data();
    double position = voice.position;
    for (int f = 0; f < frames; ++f) {
        // Checked before reading, so the index stays inside the clip even when one step jumps past
        // its end.
        if (position >= end) {
            if (!voice.loop) {
                voice.playing = false;
                break;
            }
            position = std::fmod(position, end);
        }
        const auto i = static_cast<std::int64_t>(position);
        // Position 10.25 blends three quarters of frame 10 with a quarter of frame 11.
        const auto t = static_cast<float>(position - static_cast<double>(i));
        std::int64_t j = i + 1;
        // After the last frame a loop blends into its first; a one-shot holds the last frame
        // rather than read past the samples.
        if (j >= length) j = voice.loop ? 0 : i;
        const float* a = samples + i * channels;
        const float* b = samples + j * channels;
        const float l = a[0] + (b[0] - a[0]) * t;
        // Mono feeds both sides; channels beyond the second are ignored.
        const float r = channels > 1 ? a[1] + (b[1] - a[1]) * t : l;
        stereoOut[2 * f] += l * left;
        stereoOut[2 * f + 1] += r * right;
        position += step;
    }
    // A clip that ends exactly with the buffer is flagged now, not one Mix later.
    if (voice.playing && position >= end && !voice.loop) voice.playing = false;
    // A loop that reached its end stands at its start, as a skipped one does.
    if (voice.loop && position >= end) position = std::fmod(position, end);
    voice.position = voice.playing ? position : 0.0;
}

}  // namespace engine

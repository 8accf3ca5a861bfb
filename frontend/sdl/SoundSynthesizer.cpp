/*
 * Computes short mono clips sample by sample and puts them into the game's audio resources.
 * Install walks the resource names and asks Make for each clip; Make picks a recipe by name, and
 * names without one here go to PropSounds. A recipe sizes a Buffer in seconds, sums tones into it
 * or writes its samples directly, and ends with Clip, which limits the peak and moves the samples
 * out. Nothing here draws on a random source or a clock, so a recipe gives the same clip on each
 * run.
 */
#include "frontend/sdl/SoundSynthesizer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "frontend/sdl/PropSounds.h"
#include "game/Systems/AudioSystem/AudioData.h"

namespace catnook::frontend {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kRate = SoundSynthesizer::kSampleRate;

// Equal temperament around note 69 at 440 Hz: twelve notes up doubles the frequency, so 81 gives
// 880.
float Midi(float note) {
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

struct Buffer {
    std::vector<float> samples;
    // Added past the end wraps to the start, so a loop's last notes ring into its first bar.
    bool wrap = false;

    explicit Buffer(float seconds, bool loop = false)
        : samples(static_cast<std::size_t>(seconds * kRate), 0.0f), wrap(loop) {}

    // Sums instead of overwriting, so overlapping notes mix. Without wrap a sample past the end is
    // dropped, so a one-shot buffer has to outlast its last note.
    void Add(std::size_t i, float v) {
        if (i < samples.size())
            samples[i] += v;
        else if (wrap && !samples.empty())
            samples[i % samples.size()] += v;
    }

    // A bell-like tone: a few partials with their own exponential decays.
    void Bell(float start, float hz, float seconds, float gain, float brightness = 1) {
        const auto first = static_cast<std::size_t>(start * kRate);
        const auto count = static_cast<std::size_t>(seconds * kRate);
        for (std::size_t n = 0; n < count; ++n) {
            const float t = static_cast<float>(n) / kRate;
            const float attack = std::min(1.0f, t / 0.004f);
            // The higher partials fade faster, so the tone starts bright and ends dull. When the
            // note is cut at its full length the fundamental is down to exp(-3), about 5 percent
            // of its start.
            const float v =
                std::sin(kTwoPi * hz * t) * std::exp(-t * 3.0f / seconds) +
                0.45f * brightness * std::sin(kTwoPi * hz * 2.0f * t) * std::exp(-t * 6.0f / seconds) +
                0.2f * brightness * std::sin(kTwoPi * hz * 3.01f * t) * std::exp(-t * 10.0f / seconds);
            Add(first + n, gain * attack * v);
        }
    }

    // A soft sustained chord tone with slow attack and release.
    void Pad(float start, float hz, float seconds, float gain) {
        const auto first = static_cast<std::size_t>(start * kRate);
        const auto count = static_cast<std::size_t>(seconds * kRate);
        for (std::size_t n = 0; n < count; ++n) {
            const float t = static_cast<float>(n) / kRate;
            // Whichever is lowest of full level, the 0.4 s rise and the 0.5 s fall wins, so a tone
            // shorter than 0.9 s never reaches full level.
            const float env = std::min({1.0f, t / 0.4f, (seconds - t) / 0.5f});
            // The octave partial is 0.3 percent sharp, so it drifts against the fundamental and
            // keeps a held chord from sounding static.
            const float v = std::sin(kTwoPi * hz * t) + 0.3f * std::sin(kTwoPi * hz * 1.003f * 2 * t);
            Add(first + n, gain * std::max(0.0f, env) * v);
        }
    }

    // A brassy note for the fanfare: odd harmonics, quick attack, gentle decay.
    void Brass(float start, float hz, float seconds, float gain) {
        const auto first = static_cast<std::size_t>(start * kRate);
        const auto count = static_cast<std::size_t>(seconds * kRate);
        for (std::size_t n = 0; n < count; ++n) {
            const float t = static_cast<float>(n) / kRate;
            // The decay alone would leave exp(-1.5), about 22 percent, at the end; the last factor
            // takes that to zero over 30 ms, without which the cut would click.
            const float env = std::min(1.0f, t / 0.02f) * std::exp(-t * 1.5f / seconds) *
                              std::min(1.0f, (seconds - t) / 0.03f);
            float v = 0;
            for (int h = 1; h <= 7; h += 2)
                v += std::sin(kTwoPi * hz * static_cast<float>(h) * t) / static_cast<float>(h);
            Add(first + n, gain * env * v);
        }
    }

    // Moves the samples out, so it has to be the last call on a buffer. A peak of 1.2 scales
    // everything by 0.9 / 1.2 = 0.75; a quieter buffer keeps its level.
    std::shared_ptr<engine::AudioClip> Clip(std::string name) {
        // Keep the peak under full scale: the mixer clamps, which would crackle.
        float peak = 0;
        for (float s : samples) peak = std::max(peak, std::abs(s));
        if (peak > 0.9f)
            for (float& s : samples) s *= 0.9f / peak;
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = std::move(name);
        clip->sampleRate = SoundSynthesizer::kSampleRate;
        clip->channels = 1;
        clip->samples = std::move(samples);
        return clip;
    }
};

struct Mood {
    float root;  // MIDI note of the key
    float bpm;
    int chords[4];  // scale degrees the bars are built on
    bool minor;
};

// Indexed by loop number, in the order of MusicName. Raising kMusicLoops without adding an entry
// leaves a zeroed one, whose bpm of 0 Music would divide by.
constexpr Mood kMoods[SoundSynthesizer::kMusicLoops] = {
    {60, 84, {0, 5, 3, 4}, false},
    {57, 76, {0, 3, 5, 4}, true},
    {65, 92, {0, 3, 4, 0}, false},
    // Bakery: a bright, bustling major; attic: slow and dusky minor; winter market: a waltzing lilt.
    {62, 104, {0, 4, 5, 3}, false},
    {55, 66, {0, 5, 3, 6}, true},
    {64, 88, {0, 5, 1, 4}, false},
};

// Turns a scale degree, counted from 0 at the root, into a MIDI note, going up an octave every
// seven degrees. In the first mood chord 5 plus tone 4 is degree 9: octave 1, step 2, so 60 + 12 +
// 4 = 76. The degree must not be negative, or the step would index before the table.
float Degree(const Mood& mood, int degree) {
    static constexpr int major[] = {0, 2, 4, 5, 7, 9, 11};
    static constexpr int minor[] = {0, 2, 3, 5, 7, 8, 10};
    const int octave = degree / 7;
    const int step = degree % 7;
    return mood.root + static_cast<float>(12 * octave + (mood.minor ? minor : major)[step]);
}

// Builds four bars of four beats; at 84 bpm a beat is 0.714 s and the loop 11.4 s. Each bar layers
// a pad triad an octave down, a bass bell two octaves down and eight half-beat notes. Those ring
// for 2.5 beats, so the last one, starting half a beat before the end, runs two beats into the
// first bar and needs the wrapping buffer.
std::shared_ptr<engine::AudioClip> Music(const std::string& name, const Mood& mood) {
    const float beat = 60.0f / mood.bpm;
    const int beatsPerBar = 4;
    const float seconds = beat * beatsPerBar * 4;
    Buffer out(seconds, true);
    for (int bar = 0; bar < 4; ++bar) {
        const int chord = mood.chords[bar];
        const float barStart = static_cast<float>(bar) * beat * beatsPerBar;
        for (int tone : {0, 2, 4})
            out.Pad(barStart, Midi(Degree(mood, chord + tone) - 12), beat * beatsPerBar, 0.05f);
        out.Bell(barStart, Midi(Degree(mood, chord) - 24), beat * 3, 0.12f, 0.3f);
        // A lazy arpeggio, up and back.
        static constexpr int pattern[] = {0, 2, 4, 7, 4, 2, 4, 2};
        for (int i = 0; i < 8; ++i)
            out.Bell(barStart + static_cast<float>(i) * beat / 2, Midi(Degree(mood, chord + pattern[i])),
                     beat * 2.5f, 0.09f, 0.6f);
    }
    return out.Clip(name);
}

std::shared_ptr<engine::AudioClip> Chime(const std::string& name, float note) {
    Buffer out(0.7f);
    out.Bell(0, Midi(note), 0.6f, 0.5f);
    out.Bell(0.06f, Midi(note + 7), 0.5f, 0.35f);
    out.Bell(0.12f, Midi(note + 12), 0.5f, 0.25f);
    return out.Clip(name);
}

std::shared_ptr<engine::AudioClip> Thud(const std::string& name) {
    Buffer out(0.3f);
    // A fixed seed keeps the noise the same each time the clip is made.
    std::uint32_t noise = 12345;
    for (std::size_t n = 0; n < out.samples.size(); ++n) {
        const float t = static_cast<float>(n) / kRate;
        // A falling low tone with a short burst of noise on the hit.
        const float hz = 110.0f * std::exp(-t * 6) + 50.0f;
        noise = noise * 1664525u + 1013904223u;
        // The top 24 bits over 2^23 run from 0 to just under 2, so subtracting 1 centres the noise
        // on zero.
        const float white = static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
        out.samples[n] =
            0.8f * std::sin(kTwoPi * hz * t) * std::exp(-t * 14) + 0.25f * white * std::exp(-t * 60);
    }
    return out.Clip(name);
}

// Both tones have nearly died out by 60 ms: exp(-5.4) is under 1 percent and exp(-3.6) about 3, so
// the short buffer ends without an audible step.
std::shared_ptr<engine::AudioClip> Click(const std::string& name) {
    Buffer out(0.06f);
    for (std::size_t n = 0; n < out.samples.size(); ++n) {
        const float t = static_cast<float>(n) / kRate;
        out.samples[n] = 0.6f * std::sin(kTwoPi * 1800.0f * t) * std::exp(-t * 90) +
                         0.3f * std::sin(kTwoPi * 900.0f * t) * std::exp(-t * 60);
    }
    return out.Clip(name);
}

// Four rising notes 0.14 s apart lead into the full chord at 0.62 s, with bells spread over it by
// pitch: note 84 starts at 0.62 + 12 * 0.02 = 0.86 s and ends at 2.06 s, within the 2.2 s buffer.
std::shared_ptr<engine::AudioClip> Fanfare(const std::string& name) {
    Buffer out(2.2f);
    const float notes[] = {60, 64, 67, 72};
    for (int i = 0; i < 4; ++i) out.Brass(static_cast<float>(i) * 0.14f, Midi(notes[i]), 0.25f, 0.22f);
    for (float n : {60.0f, 64.0f, 67.0f, 72.0f}) out.Brass(0.62f, Midi(n), 1.4f, 0.14f);
    for (float n : {72.0f, 76.0f, 79.0f, 84.0f}) out.Bell(0.62f + (n - 72) * 0.02f, Midi(n), 1.2f, 0.1f);
    return out.Clip(name);
}

std::string MusicName(int index) {
    return index == 0 ? std::string("Music") : fmt::format("Music{}", index + 1);
}

}  // namespace

std::shared_ptr<engine::AudioClip> SoundSynthesizer::Make(const std::string& name) {
    for (int i = 0; i < kMusicLoops; ++i)
        if (name == MusicName(i)) return Music(name, kMoods[i]);
    if (name == "Collect1") return Chime(name, 79);
    if (name == "Collect2") return Chime(name, 83);
    if (name == "Collect3") return Chime(name, 86);
    if (name == "Miss") return Thud(name);
    if (name == "ButtonClick") return Click(name);
    if (name == "Win") return Fanfare(name);
    return PropSounds::Make(name, kSampleRate);
}

// The names here are listed apart from those in Make, so a new sound has to be added to both. A
// resource that does not load is skipped before anything is synthesized for it.
void SoundSynthesizer::Install(engine::Engine& engine) {
    auto& resources = engine.resources();
    for (const char* name : {"Collect1", "Collect2", "Collect3", "Miss", "ButtonClick", "Win", "PropCreak",
                             "PropRustle", "PropFlap", "PropThud"})
        if (auto data = resources.Load<AudioData>(name)) data->clip = Make(name);
    for (int i = 0; i < kMusicLoops; ++i) {
        const std::string name = MusicName(i);
        if (auto data = resources.Load<AudioData>(name)) data->clip = Make(name);
    }
}

}  // namespace catnook::frontend

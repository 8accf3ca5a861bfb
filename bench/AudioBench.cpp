// Cost of the mix: 32 looping sources at 48 kHz stereo, mixed in device-sized blocks. One
// iteration is one second of audio, so its time is the time a second of sound costs, and the
// "audio_seconds" rate is how many seconds of sound one core mixes per second (50x or more keeps
// the mix within 2% of a core).

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Application.h"

namespace {

constexpr int kSources = 32;
constexpr int kRate = 48000;
constexpr int kBlockFrames = 480;

void BM_AudioMix32LoopingSources(benchmark::State& state) {
    engine::Log::SilenceStandardError(true);
    engine::Application::Reset();
    engine::Engine engine;
    auto& mixer = engine.mixer();
    auto& music = mixer.AddGroup("Music");
    auto& sounds = mixer.AddGroup("Sounds");
    sounds.SetVolume(-6.0f);
    engine.registry().Register("Sounds", [&](engine::Scene&) {
        for (int i = 0; i < kSources; ++i) {
            auto& source = engine::GameObject::Create("source").AddComponent<engine::AudioSource>();
            // Lengths, rates and pitches differ so every voice resamples and wraps on its own beat.
            source.clip =
                engine::AudioClip::Tone("tone", 220.0f + 30.0f * static_cast<float>(i),
                                        0.3f + 0.05f * static_cast<float>(i), i % 2 ? 44100 : kRate);
            source.outputAudioMixerGroup = i % 4 ? &sounds : &music;
            source.pitch = 0.8f + 0.0125f * static_cast<float>(i);
            source.panStereo = -1.0f + 2.0f * static_cast<float>(i) / (kSources - 1);
            source.volume = 0.1f;
            source.loop = true;
        }
    });
    engine.scenes().LoadScene("Sounds");
    engine.Step(1.0f / 60.0f);
    for (auto* root : engine.scenes().GetActiveScene()->GetRootGameObjects())
        if (auto* source = root->GetComponent<engine::AudioSource>()) source->Play();
    if (mixer.playingCount() != kSources) {
        state.SkipWithError("the sources are not playing as intended");
        return;
    }

    std::vector<float> block(2 * kBlockFrames);
    for (auto _ : state) {
        for (int frames = 0; frames < kRate; frames += kBlockFrames) {
            mixer.Mix(block.data(), kBlockFrames, kRate);
            benchmark::DoNotOptimize(block.data());
        }
        benchmark::ClobberMemory();
    }
    state.counters["audio_seconds"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["voices"] = static_cast<double>(mixer.playingCount());
    engine::Log::SilenceStandardError(false);
}
BENCHMARK(BM_AudioMix32LoopingSources)->Unit(benchmark::kMillisecond);

}  // namespace

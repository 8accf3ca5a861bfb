// The synthesized sounds replace the placeholders and are fit to play.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "frontend/sdl/SoundSynthesizer.h"
#include "game/Scenes/GameAudioAssets.h"
#include "game/Systems/AudioSystem/AudioData.h"
#include "game/Systems/InteractiveSystem/InteractiveKind.h"

namespace catnook::frontend::test {
namespace {

// The names are listed by hand here, so a new sound goes unchecked until it is added. SCOPED_TRACE
// puts the name into each failure message, since all twelve share the same checks.
TEST(SoundSynthesizer, EverySoundIsAudibleAndBelowFullScale) {
    for (const char* name : {"Music", "Music2", "Music3", "Music4", "Music5", "Music6", "Collect1",
                             "Collect2", "Collect3", "Miss", "ButtonClick", "Win"}) {
        SCOPED_TRACE(name);
        auto clip = SoundSynthesizer::Make(name);
        ASSERT_NE(clip, nullptr);
        ASSERT_FALSE(clip->samples.empty());
        float peak = 0;
        for (float s : clip->samples) {
            // Each sample is checked on its own because the peak would hide a NaN: std::max(peak,
            // NaN) compares false and keeps the old peak.
            ASSERT_TRUE(std::isfinite(s));
            peak = std::max(peak, std::abs(s));
        }
        EXPECT_GT(peak, 0.05f);
        EXPECT_LE(peak, 0.9001f);
    }
    // An unknown name gives null rather than a silent clip, so a misspelt name can be told from a
    // quiet sound.
    EXPECT_EQ(SoundSynthesizer::Make("Nothing"), nullptr);
}

// Every kind of prop that answers a tap has its sound: registered with the game's sounds (so the
// sound switch governs it), synthesized, short, audible, under full scale, and unlike the others.
TEST(SoundSynthesizer, EveryPropKindSoundsItsOwnShortSound) {
    const auto registered = GameAudioNames();
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    for (const auto& name : InteractiveKind::Sounds()) {
        SCOPED_TRACE(name);
        EXPECT_NE(std::find(registered.begin(), registered.end(), name), registered.end());
        auto clip = SoundSynthesizer::Make(name);
        ASSERT_NE(clip, nullptr);
        // Length is sample count over sample rate: at 44100 samples a second, the bounds below
        // allow about 8820 to 30870 samples.
        const float seconds = static_cast<float>(clip->samples.size()) / static_cast<float>(clip->sampleRate);
        EXPECT_GE(seconds, 0.2f);
        EXPECT_LE(seconds, 0.7f);
        float peak = 0;
        for (float v : clip->samples) peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.05f);
        EXPECT_LE(peak, 0.9001f);
        // Compared with the clips kept so far, so each pair meets once. This has to come before
        // the push_back, which moves the clip away and leaves the pointer null.
        for (const auto& other : clips) EXPECT_NE(other->samples, clip->samples);
        clips.push_back(std::move(clip));
    }
    // Also catches an empty list, for which the loop above would pass without checking anything.
    // Adding a sound to the list means changing this number.
    EXPECT_EQ(clips.size(), 4u) << "a creak, a rustle, a flap and a thud";
}

TEST(SoundSynthesizer, MusicLoopsWithoutAJumpAtTheSeam) {
    auto clip = SoundSynthesizer::Make("Music");
    const auto& s = clip->samples;
    // Neighbouring samples never jump far; the seam is one more neighbour pair.
    float largestStep = 0;
    for (std::size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    // The allowed seam grows with the loop's own steepness but never drops under 0.05: a largest
    // step of 0.01 allows 0.05, one of 0.04 allows 0.08.
    EXPECT_LE(std::abs(s.front() - s.back()), std::max(0.05f, 2 * largestStep));
}

TEST(SoundSynthesizer, EachSettingHasALoopOfItsOwn) {
    std::vector<std::shared_ptr<engine::AudioClip>> loops;
    for (const char* name : {"Music", "Music2", "Music3", "Music4", "Music5", "Music6"})
        loops.push_back(SoundSynthesizer::Make(name));
    // Starting j at i + 1 skips comparing a loop with itself and visits each of the 15 pairs once.
    for (std::size_t i = 0; i < loops.size(); ++i)
        for (std::size_t j = i + 1; j < loops.size(); ++j) {
            SCOPED_TRACE(testing::Message() << i << " and " << j);
            EXPECT_NE(loops[i]->samples, loops[j]->samples);
        }
}

TEST(SoundSynthesizer, InstallKeepsEachSoundsGroupAndVolume) {
    engine::Engine engine;
    RegisterGameAudio(engine);
    auto miss = engine.resources().Load<AudioData>("Miss");
    // Group, volume and clip are noted before Install, because it changes the clip on this same
    // AudioData and the old values could not be read afterwards.
    const auto* group = miss->output;
    const float volume = miss->volume;
    const auto placeholder = miss->clip;

    SoundSynthesizer::Install(engine);
    EXPECT_NE(miss->clip, placeholder);
    EXPECT_EQ(miss->output, group);
    EXPECT_EQ(miss->volume, volume);
    auto last = engine.resources().Load<AudioData>("Music6");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->output, engine.resources().Load<AudioData>("Music")->output);
    // Lengths may differ between loops, but not wildly: if the first had 400000 samples, this one
    // would need more than 100000.
    EXPECT_GT(last->clip->samples.size(),
              engine.resources().Load<AudioData>("Music")->clip->samples.size() / 4);
}

}  // namespace
}  // namespace catnook::frontend::test

/*
 * Checks how the audio mixer turns playing sources into interleaved stereo samples, and how it
 * moves their play positions and resolves group volumes. A test builds a source on an object of
 * its own, sets its fields, calls Play and then pulls frames from the mixer by hand, so positions
 * depend on exact frame counts. The clips are constant or ramps, which lets the expected sample be
 * worked out on paper. Groups and voices live in the fixture's engine, so they last for one test
 * but carry over between the cases of a table.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "tests/engine/audio/AudioTestClips.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine {
namespace {

using testing::ConstantClip;
using testing::EngineTest;
using testing::RampClip;

constexpr int kRate = 48000;
// dB for a gain of one half.
const float kHalfDb = 20.0f * std::log10(0.5f);

class AudioMixerTest : public EngineTest {
protected:
    AudioMixer& mixer() { return engine.mixer(); }

    // The source comes back stopped, so a test can still set pitch, pan or loop before Play. A
    // null group sends it straight to master.
    AudioSource& Source(std::shared_ptr<const AudioClip> clip, AudioMixerGroup* group = nullptr) {
        auto& source = GameObject::Create("source").AddComponent<AudioSource>();
        source.clip = std::move(clip);
        source.outputAudioMixerGroup = group;
        return source;
    }
    std::vector<float> Mix(int frames) {
        // The 123 fill makes a sample the mixer failed to write stand out, where a zero could pass
        // for silence. Frame f has its left sample at 2 * f and its right at 2 * f + 1.
        std::vector<float> out(2 * static_cast<std::size_t>(frames), 123.0f);
        mixer().Mix(out.data(), frames, kRate);
        return out;
    }
    // Mixes whole blocks until `seconds` of output have passed.
    void MixSeconds(double seconds) {
        // Rounding keeps the total exact to the frame: 0.99 s is 47520 frames, mixed as 46 blocks
        // of 1024 and a last one of 416.
        auto frames = static_cast<int>(std::lround(seconds * kRate));
        while (frames > 0) {
            const int n = std::min(frames, 1024);
            Mix(n);
            frames -= n;
        }
    }
};

// Sources of constant level, routed to master, group A (under master) or group B (under A).
TEST_F(AudioMixerTest, OutputSumsSourcesWithVolumePanAndGroupGains) {
    // The order matters: the value indexes the groups array in the loop below.
    enum Route { Master, A, B };
    struct Input {
        std::vector<float> frame;
        float volume = 1.0f;
        float pan = 0.0f;
        Route route = Master;
    };
    // The expected left and right hold for every frame, because the inputs are constant. Panning
    // only lowers the far side: at pan 0.5 the left is 0.5 * 0.5 = 0.25 while the right stays 0.5.
    // In "sources add up" the sum is 0.5 + 0.25 * 0.5 - 0.1 = 0.525, and in "the sum is clipped"
    // the left would be 0.6 + 0.6 - 0.1 = 1.1 and is held at 1.
    struct Case {
        const char* name;
        std::vector<Input> sources;
        float masterDb, aDb, bDb;
        float left, right;
    } cases[] = {
        {"unity", {{{0.5f}}}, 0, 0, 0, 0.5f, 0.5f},
        {"volume", {{{0.5f}, 0.5f}}, 0, 0, 0, 0.25f, 0.25f},
        {"hard left", {{{0.5f}, 1.0f, -1.0f}}, 0, 0, 0, 0.5f, 0.0f},
        {"half right", {{{0.5f}, 1.0f, 0.5f}}, 0, 0, 0, 0.25f, 0.5f},
        {"pan beyond the edge", {{{0.5f}, 1.0f, 3.0f}}, 0, 0, 0, 0.0f, 0.5f},
        {"group gain", {{{0.5f}, 1.0f, 0.0f, A}}, 0, kHalfDb, 0, 0.25f, 0.25f},
        {"nested groups multiply", {{{0.8f}, 1.0f, 0.0f, B}}, 0, kHalfDb, kHalfDb, 0.2f, 0.2f},
        {"master applies to all", {{{0.8f}, 1.0f, 0.0f, B}}, kHalfDb, 0, 0, 0.4f, 0.4f},
        {"a silent parent silences its children", {{{0.5f}, 1.0f, 0.0f, B}}, 0, -80, 0, 0.0f, 0.0f},
        {"below -80 is silence too", {{{0.5f}, 1.0f, 0.0f, A}}, 0, -120, 0, 0.0f, 0.0f},
        {"other groups are untouched",
         {{{0.5f}, 1.0f, 0.0f, Master}, {{0.25f}, 1.0f, 0.0f, A}},
         0,
         -80,
         0,
         0.5f,
         0.5f},
        {"sources add up", {{{0.5f}}, {{0.25f}, 0.5f}, {{-0.1f}, 1.0f, 0.0f, A}}, 0, 0, 0, 0.525f, 0.525f},
        {"stereo clip keeps its sides", {{{0.5f, -0.25f}}}, 0, 0, 0, 0.5f, -0.25f},
        {"the sum is clipped", {{{0.6f}}, {{0.6f}}, {{-0.1f, 0.9f}}}, 0, 0, 0, 1.0f, 1.0f},
    };
    auto& a = mixer().AddGroup("A");
    auto& b = mixer().AddGroup("B", &a);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The groups are shared by all cases, so all three volumes are set each time; otherwise a
        // -80 from one case would silence the next.
        mixer().master().SetVolume(c.masterDb);
        a.SetVolume(c.aDb);
        b.SetVolume(c.bDb);
        std::vector<AudioSource*> playing;
        for (const auto& s : c.sources) {
            AudioMixerGroup* groups[] = {nullptr, &a, &b};
            // 1000 frames outlast the 16 mixed below, so no source ends inside a case.
            auto& source = Source(ConstantClip(s.frame, 1000), groups[s.route]);
            source.volume = s.volume;
            source.panStereo = s.pan;
            source.Play();
            playing.push_back(&source);
        }
        auto out = Mix(16);
        for (int f = 0; f < 16; ++f) {
            ASSERT_NEAR(out[2 * f], c.left, 1e-5f) << "frame " << f;
            ASSERT_NEAR(out[2 * f + 1], c.right, 1e-5f) << "frame " << f;
        }
        // A source left playing would add its level to the next case's sum.
        for (auto* s : playing) s->Stop();
    }
}

TEST_F(AudioMixerTest, NothingPlayingWritesSilence) {
    auto out = Mix(8);
    for (float v : out) EXPECT_EQ(v, 0.0f);
}

// Play position in seconds tracks the clip's own rate times pitch, whatever the output rate.
TEST_F(AudioMixerTest, PitchAndClipRateSetHowLongAClipPlays) {
    struct Case {
        float pitch;
        int clipRate;
        double lasts;
    } cases[] = {{1.0f, kRate, 1.0}, {2.0f, kRate, 0.5}, {0.5f, kRate, 2.0}, {1.0f, 24000, 1.0}};
    for (auto [pitch, clipRate, lasts] : cases) {
        SCOPED_TRACE(::testing::Message() << "pitch " << pitch << ", clip at " << clipRate);
        // As many frames as the clip's rate makes every clip one second long, so it lasts 1 /
        // pitch seconds of output.
        auto& source = Source(ConstantClip({0.1f}, clipRate, clipRate));
        source.pitch = pitch;
        source.Play();
        // Stops 10 ms short of the end, and the next 20 ms cross it. At pitch 2 that is 0.49 s of
        // output and a position of 0.98 s in the clip.
        MixSeconds(lasts - 0.01);
        EXPECT_TRUE(source.isPlaying());
        EXPECT_NEAR(source.time(), (lasts - 0.01) * pitch, 1e-3);
        MixSeconds(0.02);
        EXPECT_FALSE(source.isPlaying());
        EXPECT_EQ(source.time(), 0.0f);
    }
}

TEST_F(AudioMixerTest, SlowPitchInterpolatesBetweenSamples) {
    auto& source = Source(RampClip(10, 0.1f));
    // Each output frame moves half a sample, so frame 1 falls midway between samples 0 and 0.1 and
    // reads 0.05.
    source.pitch = 0.5f;
    source.Play();
    auto out = Mix(6);
    const float expected[] = {0.0f, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f};
    for (int f = 0; f < 6; ++f) EXPECT_NEAR(out[2 * f], expected[f], 1e-6f) << "frame " << f;
}

TEST_F(AudioMixerTest, LoopingWrapsToTheStartAndAOneShotStopsAtItsEnd) {
    // The looped one is heard on the left only, the one-shot on the right only.
    auto& looped = Source(RampClip(100, 0.001f));
    looped.loop = true;
    looped.panStereo = -1.0f;
    looped.Play();
    auto& once = Source(RampClip(100, 0.001f));
    once.panStereo = 1.0f;
    once.Play();

    // 150 frames run 50 past the end of both clips. The loop reads sample 0 again at frame 100 and
    // sample 49, which is 0.049, at frame 149.
    auto out = Mix(150);
    EXPECT_NEAR(out[2 * 99], 0.099f, 1e-6f);
    EXPECT_NEAR(out[2 * 100], 0.0f, 1e-6f) << "the loop starts over";
    EXPECT_NEAR(out[2 * 149], 0.049f, 1e-6f);
    EXPECT_NEAR(out[2 * 99 + 1], 0.099f, 1e-6f);
    for (int f = 100; f < 150; ++f) ASSERT_EQ(out[2 * f + 1], 0.0f) << "frame " << f;

    EXPECT_TRUE(looped.isPlaying());
    EXPECT_NEAR(looped.time(), 50.0 / kRate, 1e-7);
    EXPECT_FALSE(once.isPlaying());
    // The one-shot gave up its voice by running out, without a call to Stop.
    EXPECT_EQ(mixer().playingCount(), 1u);
}

// A muted source keeps its place in time, so unmuting resumes where it would have been.
TEST_F(AudioMixerTest, SilencedSourcesStillAdvanceAndEnd) {
    auto& group = mixer().AddGroup("Muted");
    group.SetVolume(-80.0f);
    auto& looped = Source(ConstantClip({0.5f}, 100), &group);
    looped.loop = true;
    looped.Play();
    auto& once = Source(ConstantClip({0.5f}, 100), &group);
    once.Play();
    // 130 frames over a 100-frame clip leave the loop at frame 30 and take the one-shot past its
    // end, though neither is heard.
    Mix(130);
    EXPECT_NEAR(looped.time(), 30.0 / kRate, 1e-7);
    EXPECT_FALSE(once.isPlaying());
}

// Nobody listening: the voices move on and end exactly as a mix would take them.
TEST_F(AudioMixerTest, AdvanceKeepsTheTimingOfAMix) {
    // The frame counts sit around the end of a 100-frame clip. At pitch 2 it is used up after 50
    // output frames, so 49 and 50 fall on either side; at pitch 0.5, 199 frames reach only 99.5.
    // Looped, 100 frames land exactly on the wrap, and 1000 at pitch 1.5 cover 1500 clip frames,
    // 15 whole rounds.
    struct Case {
        float pitch;
        bool loop;
        int frames;
    } cases[] = {{1.0f, false, 60},  {1.0f, false, 130}, {2.0f, false, 49},  {2.0f, false, 50},
                 {0.5f, false, 199}, {1.0f, true, 130},  {1.5f, true, 1000}, {1.0f, true, 100}};
    auto& source = Source(ConstantClip({0.5f}, 100));
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "pitch " << c.pitch << (c.loop ? " looped" : "") << ", " << c.frames << " frames");
        source.pitch = c.pitch;
        source.loop = c.loop;
        source.Play();
        Mix(c.frames);
        const bool mixedPlaying = source.isPlaying();
        const float mixedTime = source.time();
        // Play rewinds the same source, so Advance covers the very stretch that was just mixed.
        source.Play();
        mixer().Advance(c.frames, kRate);
        EXPECT_EQ(source.isPlaying(), mixedPlaying);
        EXPECT_NEAR(source.time(), mixedTime, 1e-7);
    }
}

TEST_F(AudioMixerTest, ExposedParametersSetAndReadGroupVolumes) {
    auto& music = mixer().AddGroup("Music");
    // The parameter has a name of its own: SetFloat and GetFloat look up "MusicVolume", FindGroup
    // looks up "Music".
    mixer().ExposeVolume("MusicVolume", music);
    EXPECT_EQ(mixer().FindGroup("Music"), &music);
    EXPECT_EQ(mixer().FindGroup("Master"), &mixer().master());
    EXPECT_EQ(music.parent(), &mixer().master());
    EXPECT_EQ(mixer().FindGroup("Drums"), nullptr);

    EXPECT_TRUE(mixer().SetFloat("MusicVolume", -80.0f));
    EXPECT_EQ(music.volume(), -80.0f);
    float dB = 1.0f;
    EXPECT_TRUE(mixer().GetFloat("MusicVolume", dB));
    EXPECT_EQ(dB, -80.0f);

    // Drops earlier lines so that the count below covers just the three refused calls: two for the
    // unknown name and one for the NaN.
    log.Clear();
    // A marker value, to show that a failed GetFloat leaves its output argument alone.
    dB = 7.0f;
    EXPECT_FALSE(mixer().SetFloat("SoundsVolume", 0.0f));
    EXPECT_FALSE(mixer().GetFloat("SoundsVolume", dB));
    EXPECT_EQ(dB, 7.0f);
    EXPECT_FALSE(mixer().SetFloat("MusicVolume", std::nanf("")));
    EXPECT_EQ(music.volume(), -80.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "SoundsVolume"));
}

TEST_F(AudioMixerTest, MisuseOfGroupsAndParametersThrows) {
    auto& music = mixer().AddGroup("Music");
    mixer().ExposeVolume("MusicVolume", music);
    // A second mixer supplies a group that is valid but foreign, which may serve neither as a
    // parent nor as the target of a parameter.
    AudioMixer other;
    EXPECT_THROW(mixer().AddGroup("Music"), std::invalid_argument);
    EXPECT_THROW(mixer().AddGroup("Master"), std::invalid_argument);
    EXPECT_THROW(mixer().AddGroup("Stray", &other.master()), std::invalid_argument);
    // A parameter name stays bound to its first group, so exposing it again is refused even for a
    // different group.
    EXPECT_THROW(mixer().ExposeVolume("MusicVolume", mixer().master()), std::invalid_argument);
    EXPECT_THROW(mixer().ExposeVolume("OtherVolume", other.master()), std::invalid_argument);
}

}  // namespace
}  // namespace engine

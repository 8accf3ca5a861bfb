/*
 * Checks how an audio source behaves over its life in the engine: starting, restarting, stopping,
 * and losing its object while it plays. Most tests set up a source, call Play and step engine
 * frames, then read the result from the source or from the engine's mixer, which holds one voice
 * per playing source. One test runs a second thread that mixes without pause while the test thread
 * changes sources. The last one needs no engine and checks the generated tone clip.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "tests/engine/audio/AudioTestClips.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine {
namespace {

using testing::ConstantClip;
using testing::EngineTest;

class AudioSourceTest : public EngineTest {
protected:
    AudioSource& Source(float seconds = 1.0f, const char* name = "source") {
        auto& source = GameObject::Create(name).AddComponent<AudioSource>();
        // The length is given in seconds and rounded to whole frames: 0.01 s becomes 480 frames at
        // 48000.
        source.clip = ConstantClip({0.5f}, static_cast<int>(std::lround(seconds * 48000)));
        return source;
    }
    // Pulls one frame, which also moves every playing source on by one frame, and drops the right
    // side.
    float MixOneLeft() {
        float frame[2];
        engine.mixer().Mix(frame, 1, 48000);
        return frame[0];
    }
};

// Each frame mixes its unscaled length, so play positions advance as they would with sound, even
// while game time is paused.
TEST_F(AudioSourceTest, EngineFramesAdvancePlayPositionsInRealTime) {
    auto& source = Source(1.0f);
    source.Play();
    // With game time stopped, the position can only move by the unscaled frame length: 30 frames
    // of 1/60 s give 0.5 s, and 31 more pass the end of the one-second clip.
    Time::SetTimeScale(0.0f);
    Step(30);
    EXPECT_NEAR(source.time(), 0.5f, 1e-3f);
    Step(31);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, DeactivatingOrDestroyingTheObjectStopsIt) {
    auto& parent = GameObject::Create("parent");
    auto& child = GameObject::Create("child", &parent).AddComponent<AudioSource>();
    child.clip = ConstantClip({0.5f}, 48000);
    // A loop cannot run out, so only the deactivated parent can account for the child stopping.
    child.loop = true;
    child.Play();
    auto& doomed = Source();
    doomed.Play();
    auto& disabled = Source();
    disabled.Play();
    EXPECT_EQ(engine.mixer().playingCount(), 3u);

    parent.SetActive(false);
    EXPECT_FALSE(child.isPlaying());
    disabled.SetEnabled(false);
    EXPECT_FALSE(disabled.isPlaying());
    GameObject::Destroy(&doomed.gameObject());
    Step();
    // The destroyed source is checked through the mixer's count, because its reference must not be
    // used once the object is gone.
    EXPECT_EQ(engine.mixer().playingCount(), 0u);
    EXPECT_EQ(MixOneLeft(), 0.0f);

    parent.SetActive(true);
    EXPECT_FALSE(child.isPlaying()) << "reactivating does not resume";
}

TEST_F(AudioSourceTest, PlayWithoutAClipOrWhileInactiveIsRefused) {
    auto& noClip = Source();
    noClip.clip = nullptr;
    noClip.Play();
    auto& inactive = Source();
    inactive.gameObject().SetActive(false);
    inactive.Play();
    EXPECT_FALSE(noClip.isPlaying());
    EXPECT_FALSE(inactive.isPlaying());
    // One warning for each refused Play.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(AudioSourceTest, PlayAgainRestartsAndStopRewinds) {
    auto& source = Source();
    source.Play();
    // Moves the position to about 0.5 s, so the zero after the second Play proves a restart.
    Step(30);
    source.Play();
    EXPECT_EQ(source.time(), 0.0f);
    EXPECT_EQ(engine.mixer().playingCount(), 1u) << "one voice per source";
    Step(6);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
}

// Fields changed while playing reach the mixer with the next frame; a fade relies on it.
TEST_F(AudioSourceTest, FieldChangesWhilePlayingAreHeardFromTheNextFrame) {
    auto& source = Source();
    source.loop = true;
    source.Play();
    EXPECT_NEAR(MixOneLeft(), 0.5f, 1e-6f);
    source.volume = 0.5f;
    source.panStereo = 1.0f;
    // The step hands the new volume and pan to the mixer. Panned fully right, the left side is
    // silent; back in the centre it reads 0.5 * 0.5 = 0.25.
    Step();
    EXPECT_NEAR(MixOneLeft(), 0.0f, 1e-6f);
    source.panStereo = 0.0f;
    Step();
    EXPECT_NEAR(MixOneLeft(), 0.25f, 1e-6f);
}

// An output device mixes on its own thread while the game starts, stops and destroys sources.
// Each round waits for the device to mix blocks while its sources play and again after they
// change, so every change lands between real mixes.
TEST_F(AudioSourceTest, MixingOnAnotherThreadIsSafeWithSourceChanges) {
    std::atomic<bool> done{false};
    std::atomic<int> blocks{0};
    std::atomic<int> audibleBlocks{0};
    // The thread touches only the mixer and the atomics; sources and game objects are changed on
    // the test thread alone.
    std::thread device([&] {
        std::vector<float> out(2 * 256);
        while (!done.load()) {
            engine.mixer().Mix(out.data(), 256, 48000);
            if (std::any_of(out.begin(), out.end(), [](float v) { return v != 0.0f; }))
                audibleBlocks.fetch_add(1);
            // Counted after Mix returns, so the number tells finished blocks.
            blocks.fetch_add(1);
        }
    });
    // Two more blocks: the one being mixed may have started before the change.
    const auto mixedAfterNow = [&] {
        // With 7 blocks finished the target is 9: the eighth may already be under way, but the
        // ninth starts after this call.
        const int target = blocks.load() + 2;
        // The time limit turns a stalled thread into a failed round instead of a test that hangs.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (blocks.load() < target && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
        return blocks.load() >= target;
    };
    constexpr int kRounds = 200;
    int mixedRounds = 0;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<AudioSource*> sources;
        for (int i = 0; i < 4; ++i) {
            // 480 frames are fewer than two blocks of 256, so the one-shots, sources 1 and 3, can
            // run out by themselves while the loops go on. Source 0 has volume 0 and plays
            // unheard.
            auto& s = Source(0.01f);
            s.loop = i % 2 == 0;
            s.volume = 0.1f * static_cast<float>(i);
            s.Play();
            sources.push_back(&s);
        }
        Step();
        const bool mixedPlaying = mixedAfterNow();
        sources[0]->Stop();
        sources[1]->gameObject().SetActive(false);
        Step();
        const bool mixedChanged = mixedAfterNow();
        // Destroys all four, including the one stopped and the one deactivated above.
        for (auto* s : sources) GameObject::Destroy(&s->gameObject());
        Step();
        // A round counts only if the device also mixed after the sources were destroyed; a wait
        // that already failed skips this last one.
        if (mixedPlaying && mixedChanged && mixedAfterNow()) ++mixedRounds;
    }
    // Must come before join, since the thread leaves its loop only on this flag.
    done = true;
    device.join();
    EXPECT_EQ(mixedRounds, kRounds);
    EXPECT_GT(audibleBlocks.load(), 0);
    EXPECT_EQ(engine.mixer().playingCount(), 0u);
}

TEST(AudioClipTone, IsAQuietSineThatStartsAndEndsAtRest) {
    auto tone = AudioClip::Tone("beep", 440.0f, 0.25f, 48000);
    EXPECT_EQ(tone->name, "beep");
    EXPECT_EQ(tone->channels, 1);
    // 0.25 s at 48000 samples a second.
    EXPECT_EQ(tone->samples.size(), 12000u);
    EXPECT_FLOAT_EQ(tone->length(), 0.25f);
    float peak = 0.0f;
    for (float v : tone->samples) peak = std::max(peak, std::abs(v));
    // The tone peaks at half of full scale.
    EXPECT_NEAR(peak, 0.5f, 0.01f);
    EXPECT_LT(std::abs(tone->samples.front()), 1e-3f);
    EXPECT_LT(std::abs(tone->samples.back()), 1e-3f);

    // Each call has one bad argument among good ones: a zero frequency, a negative length, a zero
    // sample rate.
    EXPECT_THROW(AudioClip::Tone("bad", 0.0f, 1.0f), std::invalid_argument);
    EXPECT_THROW(AudioClip::Tone("bad", 440.0f, -1.0f), std::invalid_argument);
    EXPECT_THROW(AudioClip::Tone("bad", 440.0f, 1.0f, 0), std::invalid_argument);
}

}  // namespace
}  // namespace engine

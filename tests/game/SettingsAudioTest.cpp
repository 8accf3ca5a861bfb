// The player's switches applied to the mixer and haptics, and game sounds on pooled sources.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/haptics/Haptics.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "game/Systems/AudioSystem/AudioData.h"
#include "game/Systems/AudioSystem/AudioManager.h"
#include "game/Systems/AudioSystem/ButtonAudio.h"
#include "game/Systems/SettingsSystem/SettingsManager.h"
#include "support/GameHarness.h"

namespace catnook {
namespace {

using testing::GameHarness;

// Boots the whole game in a GameHarness, changes something through the project-scope
// SettingsManager or AudioManager, and reads the effect back from the engine: mixer parameters,
// haptic pulses, the stored preferences or the state of the audio sources. Each test takes one
// step after the boot before it asks for those services. A restart is played by handing the text
// stored by one harness to the next. Time moves only when a test steps or runs the game, so fades
// and clip ends are checked at chosen moments.
constexpr const char* kTutorialDone = R"({"isCompleted":true})";

// An empty argument leaves the settings key out altogether, so the game starts as if nothing had
// been saved, which differs from storing an empty record.
GameHarness::Options BootOptions(std::string settingsSaves = "") {
    GameHarness::Options options{.prefs = {{"FirstInTutorialSaves", kTutorialDone}}};
    if (!settingsSaves.empty())
        options.prefs.emplace_back(SettingsManager::kSaveKey, std::move(settingsSaves));
    return options;
}

float Parameter(GameHarness& game, const char* name) {
    // Starts at a value that no caller expects (they compare with 0 or -80), so a failed read
    // cannot pass as a right one.
    float dB = 1.0f;
    EXPECT_TRUE(game.engine().mixer().GetFloat(name, dB));
    return dB;
}

// Peak level of the next block of the mix.
float MixPeak(GameHarness& game, int frames = 480) {
    // Two floats per frame, one for each stereo channel. The default 480 frames at 48000 per
    // second make a block of 10 ms.
    std::vector<float> out(2 * static_cast<std::size_t>(frames));
    game.engine().mixer().Mix(out.data(), frames, 48000);
    float peak = 0.0f;
    for (float v : out) peak = std::max(peak, std::abs(v));
    return peak;
}

std::shared_ptr<AudioData> Sound(GameHarness& game, const char* name) {
    auto sound = game.engine().resources().Load<AudioData>(name);
    EXPECT_NE(sound, nullptr) << name;
    return sound;
}

// Each switch turned off is applied, survives a restart from the stored record, and turns on again.
TEST(SettingsSwitches, OffIsAppliedAndKeptAcrossARestartThenOnRestores) {
    // Member pointers and plain function pointers let one test body serve the three switches; the
    // lambdas capture nothing, so they convert to the function pointer.
    struct Case {
        const char* name;
        void (SettingsManager::*change)(bool&);
        bool (SettingsManager::*value)() const;
        void (*expectApplied)(GameHarness&, bool on);
    } cases[] = {
        {"music", &SettingsManager::ChangeMusic, &SettingsManager::MusicValue,
         [](GameHarness& game, bool on) { EXPECT_EQ(Parameter(game, "MusicVolume"), on ? 0.0f : -80.0f); }},
        {"sounds", &SettingsManager::ChangeSound, &SettingsManager::SoundsValue,
         [](GameHarness& game, bool on) { EXPECT_EQ(Parameter(game, "SoundsVolume"), on ? 0.0f : -80.0f); }},
        {"haptics", &SettingsManager::ChangeHaptic, &SettingsManager::HapticValue,
         [](GameHarness&, bool on) {
             // The counter is shared by the whole process and keeps its total between tests, so
             // only the difference is compared.
             const int before = engine::Haptics::pulseCount();
             engine::Haptics::LightPulse();
             EXPECT_EQ(engine::Haptics::enabled(), on);
             EXPECT_EQ(engine::Haptics::pulseCount() - before, on ? 1 : 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string stored;
        {
            // This harness ends with its block, so the second boot gets nothing from it but the
            // stored text.
            GameHarness game(BootOptions());
            game.Step();
            auto* settings = game.Project<SettingsManager>();
            ASSERT_NE(settings, nullptr);
            c.expectApplied(game, true);
            // Begins as the opposite of the expected result, so the check proves that the change
            // call wrote the new value back.
            bool newValue = true;
            (settings->*c.change)(newValue);
            EXPECT_FALSE(newValue);
            EXPECT_FALSE((settings->*c.value)());
            c.expectApplied(game, false);
            stored = game.prefs().GetString(SettingsManager::kSaveKey);
        }
        GameHarness game(BootOptions(stored));
        game.Step();
        auto* settings = game.Project<SettingsManager>();
        EXPECT_FALSE((settings->*c.value)());
        // No switch has been touched since this boot, so the stored value must have been applied
        // during startup.
        c.expectApplied(game, false);
        bool newValue = false;
        (settings->*c.change)(newValue);
        EXPECT_TRUE(newValue);
        c.expectApplied(game, true);
        // The text is compared exactly: the record holds all three switches in this order,
        // whichever one was changed.
        EXPECT_EQ(game.prefs().GetString(SettingsManager::kSaveKey),
                  R"({"musicValue":true,"soundValue":true,"hapticValue":true})");
    }
}

// A stored record that cannot be read leaves every switch on and is kept for inspection.
TEST(SettingsSwitches, UnreadableRecordKeepsDefaultsAndTheStoredText) {
    // This setting is global. Only EXPECT checks follow until it is restored, as a failed ASSERT
    // would return early and leave later tests silenced.
    engine::Log::SilenceStandardError(true);
    GameHarness game(BootOptions("{not json"));
    game.Step();
    auto* settings = game.Project<SettingsManager>();
    EXPECT_TRUE(settings->MusicValue());
    EXPECT_TRUE(settings->SoundsValue());
    EXPECT_TRUE(settings->HapticValue());
    EXPECT_EQ(Parameter(game, "MusicVolume"), 0.0f);
    EXPECT_EQ(game.prefs().GetString(SettingsManager::kSaveKey), "{not json");
    engine::Log::SilenceStandardError(false);
}

TEST(SettingsSwitches, SoundsOffSilencesSoundEffectsButNotMusic) {
    GameHarness game(BootOptions());
    game.Step();
    auto* settings = game.Project<SettingsManager>();
    auto* audio = game.Project<AudioManager>();
    ASSERT_NE(audio, nullptr);
    ASSERT_EQ(MixPeak(game), 0.0f) << "nothing plays at boot";

    settings->SetSounds(false);
    auto* music = audio->PlayLoopedAudio(*Sound(game, "Music"));
    audio->PlayAudio(*Sound(game, "Win"));
    // Looped like the music but still muted with the effects, so looping does not decide which
    // switch governs a sound. Being a loop, it is also sure to be there when the sounds come back
    // on.
    auto* loopedEffect = audio->PlayLoopedAudio(*Sound(game, "Collect1"));
    EXPECT_GT(MixPeak(game), 0.05f) << "music is heard";

    audio->StopLoopedAudio(music, 0.0f);
    // Shows that the zero peak below comes from the muted group and not from an effect that has
    // ended.
    ASSERT_TRUE(loopedEffect->isPlaying());
    EXPECT_EQ(MixPeak(game), 0.0f) << "the effects are silent";

    settings->SetSounds(true);
    EXPECT_GT(MixPeak(game), 0.05f) << "the effects are heard again";
}

TEST(GameAudio, OneSoundPlayedTwiceAtOnceUsesTwoSourcesThatReturnWhenItEnds) {
    GameHarness game(BootOptions());
    game.Step();
    auto* audio = game.Project<AudioManager>();
    auto sound = Sound(game, "Collect2");
    ASSERT_NE(audio->audioSourcePrefab, nullptr);
    EXPECT_FALSE(audio->audioSourcePrefab->gameObject().activeSelf());
    EXPECT_EQ(audio->audioSourcePrefab->gameObject().parent(), &audio->gameObject());

    audio->PlayAudio(*sound);
    audio->PlayAudio(*sound);
    EXPECT_EQ(audio->inUseCount(), 2u);
    // The template is an inactive child of the same object; leaving inactive objects out gives
    // just the two playing sources.
    auto sources = audio->gameObject().GetComponentsInChildren<engine::AudioSource>(false);
    ASSERT_EQ(sources.size(), 2u);
    for (auto* source : sources) {
        EXPECT_TRUE(source->isPlaying());
        EXPECT_EQ(source->clip, sound->clip);
        EXPECT_EQ(source->outputAudioMixerGroup, game.engine().mixer().FindGroup("Sounds"));
        EXPECT_EQ(source->gameObject().name(), "[AudioSource]");
    }

    game.RunSeconds(sound->clip->length() + 0.05);
    EXPECT_EQ(audio->inUseCount(), 0u);
    EXPECT_EQ(audio->pooledCount(), 2u);
    // The pointers are still good here because finished sources are switched off and kept under
    // the manager, not destroyed.
    for (auto* source : sources) {
        EXPECT_FALSE(source->gameObject().activeSelf());
        EXPECT_EQ(source->gameObject().parent(), &audio->gameObject());
    }

    audio->PlayAudio(*sound);
    // One source is playing again and the count is still 2, so it covers sources in use as well as
    // idle ones.
    EXPECT_EQ(audio->pooledCount(), 2u) << "an idle source is reused";
}

TEST(GameAudio, StoppingALoopFadesItOutThenReturnsIt) {
    GameHarness game(BootOptions());
    game.Step();
    auto* audio = game.Project<AudioManager>();
    auto music = Sound(game, "Music");
    auto* source = audio->PlayLoopedAudio(*music);
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->loop);
    game.RunSeconds(music->clip->length() + 0.5);
    EXPECT_TRUE(source->isPlaying()) << "a loop plays on until stopped";
    // Besides the loop under test: whatever the scene that opened meanwhile plays.
    const std::size_t others = audio->inUseCount() - 1;

    // The fade is linear from the sound's own volume: 0.15 s of 0.3 s leaves half. The source
    // counts as in use until the fade ends, which the next 0.2 s pass.
    audio->StopLoopedAudio(source, 0.3f);
    game.RunSeconds(0.15);
    EXPECT_NEAR(source->volume, music->volume / 2, 0.05f);
    EXPECT_EQ(audio->inUseCount(), others + 1);
    game.RunSeconds(0.2);
    EXPECT_EQ(audio->inUseCount(), others);
    EXPECT_FALSE(source->isPlaying());

    auto* again = audio->PlayLoopedAudio(*music);
    EXPECT_EQ(again, source);
    // The fade ended near zero, so playing must set the volume afresh from the sound's data.
    EXPECT_EQ(again->volume, music->volume);
}

// A fade cut short by an immediate stop must not reach the sound that reuses its source.
TEST(GameAudio, AnInterruptedFadeDoesNotFollowItsSourceIntoTheNextSound) {
    GameHarness game(BootOptions());
    game.Step();
    auto* audio = game.Project<AudioManager>();
    auto music = Sound(game, "Music");
    auto* first = audio->PlayLoopedAudio(*music);
    audio->StopLoopedAudio(first, 0.3f);
    // One frame lets the fade get under way before the immediate stop cuts it short.
    game.Step();
    audio->StopLoopedAudio(first, 0.0f);
    EXPECT_EQ(audio->inUseCount(), 0u);

    auto* second = audio->PlayLoopedAudio(*music);
    ASSERT_EQ(second, first);
    // Longer than the 0.3 s fade, so a leftover one would have had time to lower the volume and
    // stop the sound.
    game.RunSeconds(0.5);
    EXPECT_TRUE(second->isPlaying());
    EXPECT_EQ(second->volume, music->volume);
    EXPECT_EQ(audio->inUseCount(), 1u);
}

TEST(GameAudio, SoundsWithoutAClipAndStrayStopsAreLoggedAndIgnored) {
    GameHarness game(BootOptions());
    game.Step();
    auto* audio = game.Project<AudioManager>();
    int warnings = 0;
    auto sub = engine::Log::Listeners().Subscribe(
        [&](engine::LogLevel level, std::string_view) { warnings += level == engine::LogLevel::Warning; });
    engine::Log::SilenceStandardError(true);

    AudioData silent;
    audio->PlayAudio(silent);
    EXPECT_EQ(audio->PlayLoopedAudio(silent), nullptr);
    audio->StopLoopedAudio(nullptr, 0.3f);
    audio->StopLoopedAudio(audio->audioSourcePrefab, 0.3f);  // the template, never handed out
    engine::Log::SilenceStandardError(false);

    // One warning for each of the four calls above; the listener hears them although standard
    // error is silenced.
    EXPECT_EQ(warnings, 4);
    EXPECT_EQ(audio->pooledCount(), 0u);
}

TEST(GameAudio, ButtonAudioPlaysItsSoundOnEachClickUntilDestroyed) {
    GameHarness game(BootOptions());
    game.Step();
    auto* audio = game.Project<AudioManager>();
    auto click = Sound(game, "ButtonClick");
    game.engine().resources().RegisterPrefab("TestButton", [&](engine::GameObject& root) {
        root.AddComponent<engine::Button>();
        root.AddComponent<ButtonAudio>().onClickSound = click;
    });
    auto* object =
        game.engine().resources().Instantiate("TestButton", nullptr, &game.engine().projectContainer());
    ASSERT_NE(object, nullptr);
    auto* button = object->GetComponent<engine::Button>();

    ASSERT_TRUE(button->Click());
    ASSERT_TRUE(button->Click());
    EXPECT_EQ(audio->inUseCount(), 2u);
    auto sources = audio->gameObject().GetComponentsInChildren<engine::AudioSource>(false);
    ASSERT_FALSE(sources.empty());
    EXPECT_EQ(sources.front()->clip, click->clip);

    // Only the component is destroyed. The button stays, so its subscriber list can still be read
    // after the step and must be empty.
    engine::GameObject::Destroy(object->GetComponent<ButtonAudio>());
    game.Step();
    EXPECT_EQ(button->onClick.SubscriberCount(), 0u);
}

}  // namespace
}  // namespace catnook

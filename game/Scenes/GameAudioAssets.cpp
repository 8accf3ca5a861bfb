#include "game/Scenes/GameAudioAssets.h"

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "game/Systems/AudioSystem/AudioData.h"

namespace catnook {

namespace {
struct Placeholder {
    const char* name;
    float frequencyHz;
    float seconds;
    float volume;
};

// A rising triad for the collect sounds, so consecutive finds sound different.
constexpr Placeholder kSoundEffects[] = {
    {"Collect1", 523.25f, 0.15f, 0.8f},
    {"Collect2", 659.25f, 0.15f, 0.8f},
    {"Collect3", 783.99f, 0.15f, 0.8f},
    {"Miss", 196.0f, 0.2f, 0.7f},
    {"ButtonClick", 1046.5f, 0.05f, 0.6f},
    {"Win", 880.0f, 0.6f, 0.9f},
    // The menu's setting panel: in, out, and the loop under its filling bar.
    {"PanelShow", 587.33f, 0.12f, 0.6f},
    {"PanelHide", 440.0f, 0.12f, 0.6f},
    {"ProgressFill", 698.46f, 0.25f, 0.4f},
    // The props that answer a tap (InteractiveKind): a creak, a rustle, a flap and a thud.
    {"PropCreak", 311.13f, 0.5f, 0.6f},
    {"PropRustle", 1244.5f, 0.4f, 0.5f},
    {"PropFlap", 155.56f, 0.35f, 0.5f},
    {"PropThud", 98.0f, 0.3f, 0.7f},
};
// One music loop per setting; the desktop frontend synthesizes them.
constexpr Placeholder kMusic[] = {
    {"Music", 261.63f, 4.0f, 0.4f},  {"Music2", 220.0f, 4.0f, 0.4f}, {"Music3", 349.23f, 4.0f, 0.4f},
    {"Music4", 293.66f, 4.0f, 0.4f}, {"Music5", 196.0f, 4.0f, 0.4f}, {"Music6", 329.63f, 4.0f, 0.4f},
};
}  // namespace

void RegisterGameAudio(engine::Engine& engine) {
    auto& mixer = engine.mixer();
    auto& music = mixer.AddGroup("Music");
    auto& sounds = mixer.AddGroup("Sounds");
    mixer.ExposeVolume("MusicVolume", music);
    mixer.ExposeVolume("SoundsVolume", sounds);

    // Captures by reference, so it must not be kept beyond this call. The asset is given the
    // address of its mixer group, so the groups must stay in place while the assets are in use.
    auto add = [&](const Placeholder& p, engine::AudioMixerGroup& group) {
        auto data = std::make_shared<AudioData>();
        data->clip = engine::AudioClip::Tone(p.name, p.frequencyHz, p.seconds);
        data->output = &group;
        data->volume = p.volume;
        // The key is the row's name, the same text that GameAudioNames returns.
        engine.resources().Add<AudioData>(p.name, std::move(data));
    };
    for (const auto& p : kSoundEffects) add(p, sounds);
    for (const auto& p : kMusic) add(p, music);
}

std::vector<std::string> GameAudioNames() {
    std::vector<std::string> names;
    for (const auto& p : kSoundEffects) names.emplace_back(p.name);
    for (const auto& p : kMusic) names.emplace_back(p.name);
    return names;
}

}  // namespace catnook

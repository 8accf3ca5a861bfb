#pragma once
// The game's sounds, synthesized at start-up: a gentle music loop per setting, collect chimes,
// a miss thud, a button click, a win fanfare and the props' sounds. Replaces the clips of the game's
// AudioData resources of those names and keeps how they are played (group, volume).

#include <memory>
#include <string>

namespace engine {
class Engine;
struct AudioClip;
}  // namespace engine

namespace catnook::frontend {

class SoundSynthesizer {
public:
    static constexpr int kSampleRate = 48000;
    // Music loops for the settings: "Music", then "Music2" .. "Music6".
    static constexpr int kMusicLoops = 6;

    static void Install(engine::Engine& engine);
    // One sound by resource name; null for a name it does not make.
    static std::shared_ptr<engine::AudioClip> Make(const std::string& name);
};

}  // namespace catnook::frontend

#pragma once
// The game's mixer groups and its sounds, registered as AudioData assets by name.

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace catnook {

// Creates the "Music" and "Sounds" groups under master with their exposed volumes "MusicVolume"
// and "SoundsVolume", and the sound assets "Collect1".."Collect3", "Miss", "ButtonClick", "Win",
// "PanelShow", "PanelHide", "ProgressFill"
// (sounds) and the setting loops "Music", "Music2".."Music6" (music). The clips are placeholder tones for
// now.
void RegisterGameAudio(engine::Engine& engine);

// The names of those assets, for checking content that refers to them.
std::vector<std::string> GameAudioNames();

}  // namespace catnook

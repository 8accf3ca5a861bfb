#pragma once
// The win screen: a sound and the screen shown over the level while the win sinks in, with the
// level's time beside its best.

#include <cstdint>
#include <memory>

#include "engine/object/Component.h"
#include "game/Systems/LevelBestSystem/LevelBestManager.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace catnook {

class AudioData;
class AudioManager;

class WinUI : public engine::Component {
public:
    engine::GameObject* content = nullptr;
    std::shared_ptr<AudioData> showAudio;
    engine::Label* timeText = nullptr;
    engine::Label* newBestText = nullptr;
    engine::Label* seedText = nullptr;

    void Construct(AudioManager* audioManager) { this->audioManager = audioManager; }
    void Initialize();
    void Show();
    void Hide();
    bool IsShown() const;
    // "2:31 — best 2:05", and "New best!" when the win set it.
    void ShowTime(const LevelBestManager::Outcome& outcome);
    // A replay's draw, so it can be played again: "Spots #1234".
    void ShowSeed(std::uint32_t seed);

private:
    AudioManager* audioManager = nullptr;
};

}  // namespace catnook

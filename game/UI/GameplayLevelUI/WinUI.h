#pragma once
// The win screen: a sound and the screen shown over the level while the win sinks in.

#include <memory>

#include "engine/object/Component.h"

namespace engine {
class GameObject;
}

namespace catnook {

class AudioData;
class AudioManager;

class WinUI : public engine::Component {
public:
    engine::GameObject* content = nullptr;
    std::shared_ptr<AudioData> showAudio;

    void Construct(AudioManager* audioManager) { this->audioManager = audioManager; }
    void Initialize();
    void Show();
    void Hide();
    bool IsShown() const;

private:
    AudioManager* audioManager = nullptr;
};

}  // namespace catnook

#pragma once
// Gives the button on the same object a click sound.

#include <memory>

#include "engine/core/Event.h"
#include "engine/object/Component.h"

namespace engine {
class Button;
}

namespace catnook {

class AudioData;
class AudioManager;

class ButtonAudio : public engine::Component {
public:
    std::shared_ptr<AudioData> onClickSound;

    void Construct(AudioManager* audioManager);

protected:
    void Awake() override;

private:
    void PlayClick();

    AudioManager* audioManager = nullptr;
    engine::Button* button = nullptr;
    engine::Subscription clickSubscription;
};

}  // namespace catnook

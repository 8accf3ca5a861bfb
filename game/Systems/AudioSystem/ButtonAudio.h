#pragma once
// Gives the button on the same object a click sound.

#include <memory>

#include "engine/core/Event.h"
#include "engine/object/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace catnook {

class AudioData;
class AudioManager;

class ButtonAudio : public engine::Component {
public:
    std::shared_ptr<AudioData> onClickSound;

    void Construct(AudioManager* audioManager);

    // Gives every button under root that has no click sound yet this one.
    static void AddToEvery(engine::GameObject& root, const std::shared_ptr<AudioData>& sound);

protected:
    void Awake() override;

private:
    void PlayClick();

    AudioManager* audioManager = nullptr;
    engine::Button* button = nullptr;
    engine::Subscription clickSubscription;
};

}  // namespace catnook

/*
 * Plays a sound through the audio manager when the button beside it is clicked. AddToEvery spreads
 * the component over a hierarchy, Awake subscribes to the button, and each click runs PlayClick.
 */
#include "game/Systems/AudioSystem/ButtonAudio.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "game/Systems/AudioSystem/AudioData.h"
#include "game/Systems/AudioSystem/AudioManager.h"

namespace catnook {

void ButtonAudio::Construct(AudioManager* audioManager_) {
    audioManager = audioManager_;
}

void ButtonAudio::AddToEvery(engine::GameObject& root, const std::shared_ptr<AudioData>& sound) {
    if (!sound) return;
    for (auto* button : root.GetComponentsInChildren<engine::Button>(true)) {
        auto& object = button->gameObject();
        // A button that already has the component keeps the sound it was given, so a second pass
        // over the same root changes nothing.
        if (object.GetComponent<ButtonAudio>()) continue;
        object.AddComponent<ButtonAudio>().onClickSound = sound;
    }
}

void ButtonAudio::Awake() {
    button = GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Format(engine::LogLevel::Warning, "ButtonAudio on '{}' finds no button", name());
        return;
    }
    // The sound is checked at click time, not here, because AddToEvery assigns it only after
    // AddComponent has returned.
    clickSubscription = button->onClick.Subscribe([this] { PlayClick(); });
}

void ButtonAudio::PlayClick() {
    if (!audioManager || !onClickSound) {
        engine::Log::Format(engine::LogLevel::Warning, "ButtonAudio on '{}' has no {} to play with", name(),
                            audioManager ? "sound" : "audio manager");
        return;
    }
    audioManager->PlayAudio(*onClickSound);
}

}  // namespace catnook

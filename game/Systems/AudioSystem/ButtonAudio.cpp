/*
 * Plays a configured sound through the audio manager when the button on the same object is
 * clicked. Awake finds the button and subscribes to it; the manager and the sound are checked only
 * at the click, so they may be set after Awake.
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

void ButtonAudio::Awake() {
    button = GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Format(engine::LogLevel::Warning, "ButtonAudio on '{}' finds no button", name());
        return;
    }
    clickSubscription = button->onClick.Subscribe([this] { PlayClick(); });
}

void ButtonAudio::PlayClick() {
    // When both are missing, the warning names the audio manager.
    if (!audioManager || !onClickSound) {
        engine::Log::Format(engine::LogLevel::Warning, "ButtonAudio on '{}' has no {} to play with", name(),
                            audioManager ? "sound" : "audio manager");
        return;
    }
    audioManager->PlayAudio(*onClickSound);
}

}  // namespace catnook

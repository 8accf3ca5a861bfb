/*
 * Start keeps the source that the audio manager returns, because OnDestroy needs it to stop that
 * loop; without a manager or a loaded track the source stays null and there is nothing to stop.
 */
#include "game/UI/MainMenuScene/MenuMusic.h"

#include "engine/core/Engine.h"
#include "game/Systems/AudioSystem/AudioData.h"
#include "game/Systems/AudioSystem/AudioManager.h"

namespace catnook {

namespace {
constexpr float kFadeOutSeconds = 0.3f;
}  // namespace

void MenuMusic::Construct(AudioManager* audioManager) {
    this->audioManager = audioManager;
}

void MenuMusic::Start() {
    if (!audioManager) return;
    if (auto music = engine::Engine::Current().resources().Load<AudioData>(track))
        source = audioManager->PlayLoopedAudio(*music);
}

void MenuMusic::OnDestroy() {
    if (source && audioManager) audioManager->StopLoopedAudio(source, kFadeOutSeconds);
    source = nullptr;
}

}  // namespace catnook

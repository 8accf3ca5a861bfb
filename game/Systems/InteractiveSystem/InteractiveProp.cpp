/*
 * Switches a prop between its closed and open looks. Play and Open both go through SetOpen, which
 * changes the art and the cats' IsInteractable together, and Update closes the kinds that swing
 * back once closeAt_ has passed.
 */
#include "game/Systems/InteractiveSystem/InteractiveProp.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Screen.h"
#include "game/Systems/AudioSystem/AudioData.h"
#include "game/Systems/AudioSystem/AudioManager.h"
#include "game/Systems/CameraSystem/ICameraController.h"
#include "game/Systems/FindSystem/FindPoint.h"
#include "game/Systems/InteractiveSystem/InteractiveKind.h"

namespace catnook {

namespace {
// How far to either side a prop at the screen's edge is heard: not fully, a sound wholly in one
// ear is unpleasant.
constexpr float kPanReach = 0.8f;
}  // namespace

void InteractiveProp::Construct(AudioManager* audioManager, ICameraController* cameraController) {
    this->audioManager = audioManager;
    this->cameraController = cameraController;
}

void InteractiveProp::HideCats() {
    for (auto* cat : cats) cat->IsInteractable = open_;
}

void InteractiveProp::Play() {
    ++taps_;
    SetOpen(true);
    // Counts from the latest tap: a bush tapped at 10 and again at 12 closes at 15, not 13.
    if (kind && !kind->staysOpen) closeAt_ = engine::Time::time() + kind->swingBack;
    PlaySound();
    onPlayed_.Invoke();
}

void InteractiveProp::Open() {
    // An open prop is left alone, so a hint neither repeats the sound nor extends the time.
    if (open_) return;
    SetOpen(true);
    if (kind && !kind->staysOpen) closeAt_ = engine::Time::time() + kind->swingBack;
    PlaySound();
}

void InteractiveProp::Update() {
    if (open_ && kind && !kind->staysOpen && engine::Time::time() >= closeAt_) SetOpen(false);
}

void InteractiveProp::SetOpen(bool open) {
    open_ = open;
    if (look) look->art = std::string(kLookPrefix) + art + (open ? "-open" : "-closed");
    HideCats();
}

void InteractiveProp::PlaySound() {
    const float now = engine::Time::time();
    // A silent tap does not restart the cooldown: of taps at 0, 0.3 and 0.5, the first and third
    // sound.
    if (!sound || !audioManager || now - lastSoundAt_ < soundCooldown) return;
    lastSoundAt_ = now;
    AudioData panned = *sound;
    if (auto* camera = cameraController ? cameraController->MainCamera() : nullptr) {
        const float x = camera->WorldToScreenPoint({box.center(), 0}).x;
        const float width = static_cast<float>(std::max(1, engine::Screen::width()));
        // On a screen 1280 wide, x = 960 gives 0.5 * 0.8 = 0.4, to the right.
        panned.stereoPan = std::clamp(2 * x / width - 1, -1.0f, 1.0f) * kPanReach;
    }
    audioManager->PlayAudio(panned);
}

}  // namespace catnook

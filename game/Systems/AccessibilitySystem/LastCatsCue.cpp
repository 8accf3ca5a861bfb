#include "game/Systems/AccessibilitySystem/LastCatsCue.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "game/Systems/AccessibilitySystem/AccessibilityManager.h"
#include "game/Systems/CameraSystem/ICameraController.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/FindSystem/FindPoint.h"
#include "game/UI/Global/ModalScreens.h"

namespace catnook {

std::shared_ptr<engine::AudioClip> LastCatsCue::MakeChirp() {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "LastCatsChirp";
    constexpr float kNote = 0.07f;
    constexpr float kGap = 0.04f;
    const int rate = clip->sampleRate;
    clip->samples.resize(static_cast<std::size_t>((2 * kNote + kGap) * static_cast<float>(rate)));
    for (int note = 0; note < 2; ++note) {
        const float start = static_cast<float>(note) * (kNote + kGap);
        // Each note sweeps up (a bird's chirp), the second from higher up.
        const float from = note == 0 ? 2200.0f : 2600.0f;
        double phase = 0;
        for (int n = 0; n < static_cast<int>(kNote * static_cast<float>(rate)); ++n) {
            const float t = static_cast<float>(n) / static_cast<float>(rate);
            const float hz = from + 1400.0f * t / kNote;
            phase += 2 * std::numbers::pi * hz / rate;
            const float envelope = std::sin(std::numbers::pi_v<float> * t / kNote);
            const auto at = static_cast<std::size_t>((start + t) * static_cast<float>(rate));
            if (at < clip->samples.size())
                clip->samples[at] = 0.6f * envelope * static_cast<float>(std::sin(phase));
        }
    }
    return clip;
}

void LastCatsCue::Construct(FindManager* findManager, ICameraController* cameraController) {
    findManager_ = findManager;
    cameraController_ = cameraController;
}

void LastCatsCue::Start() {
    source_ = &gameObject().AddComponent<engine::AudioSource>();
    source_->clip = MakeChirp();
    source_->outputAudioMixerGroup = engine::Engine::Current().mixer().FindGroup("Sounds");
    if (findManager_) foundSubscription_ = findManager_->OnFinded.Subscribe([this] { sinceFind_ = 0; });
}

bool LastCatsCue::Searching() const {
    return findManager_ && cameraController_ && findManager_->isCanControll &&
           !ModalScreens::AnyUp(engine::Engine::Current());
}

void LastCatsCue::Update() {
    // The wait counts the time the player searches: not the intro, nor a window or an ad. Only
    // the last cats' wait is counted: the find that brings the count down to them starts it over,
    // so the time before never shows, and the look for windows up (a walk of the scenes) waits
    // until then.
    const int left = findManager_ ? findManager_->NotFoundedCount() : 0;
    const bool searching = left > 0 && left <= kMostCatsLeft && Searching();
    if (searching) sinceFind_ += engine::Time::deltaTime();
    const bool holds =
        searching && AccessibilityManager::Options().lastCatsCue && sinceFind_ >= kSilenceBefore;
    if (!holds) {
        if (active_ && source_) source_->Stop();
        active_ = false;
        return;
    }
    if (!active_) {
        // The first chirp as soon as the cue starts, then one each period.
        active_ = true;
        Chirp();
        return;
    }
    sinceChirp_ += engine::Time::deltaTime();
    if (sinceChirp_ >= kPeriod) Chirp();
}

bool LastCatsCue::Aim() {
    const engine::Camera* camera = cameraController_->MainCamera();
    if (!camera) return false;
    const glm::vec3 eye = camera->transform().position();
    const FindPoint* nearest = findManager_->GetClossestNotFindedPoint(eye);
    if (!nearest) return false;
    const float halfWidth = std::max(camera->HalfWidth(), 1e-3f);
    const float halfHeight = std::max(camera->orthographicSize, 1e-3f);
    const glm::vec3 to = nearest->transform().position() - eye;
    pan_ = std::clamp(to.x / halfWidth, -1.0f, 1.0f);
    // How far past the view's edge, in the view's widths.
    const float outX = std::max(0.0f, std::abs(to.x) - halfWidth);
    const float outY = std::max(0.0f, std::abs(to.y) - halfHeight);
    const float off = std::hypot(outX, outY) / (2 * halfWidth);
    volume_ = kVolume / (1 + off / kHalvingWidths);
    return true;
}

void LastCatsCue::Chirp() {
    sinceChirp_ = 0;
    if (!source_ || !Aim()) return;
    source_->panStereo = pan_;
    source_->volume = volume_;
    source_->Play();
}

}  // namespace catnook

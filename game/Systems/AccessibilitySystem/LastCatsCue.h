#pragma once
// A sound cue for the last cats: with three cats or fewer left and 20 s gone without a find, a
// soft chirp every 6 s, panned toward the nearest cat still hidden and quieter the farther that
// cat is off screen. It keeps quiet while the player's switch is off, while the level does not
// take taps (its intro, its end) and while an ad or a window is up, and a find starts its wait
// over. Its chirp plays in the sounds group, so the sounds switch silences it too.

#include <memory>

#include "engine/core/Event.h"
#include "engine/object/Component.h"

namespace engine {
struct AudioClip;
class AudioSource;
}  // namespace engine

namespace catnook {

class FindManager;
class ICameraController;

class LastCatsCue : public engine::Component {
public:
    static constexpr int kMostCatsLeft = 3;
    static constexpr float kSilenceBefore = 20.0f;
    static constexpr float kPeriod = 6.0f;
    // The chirp's loudness with its cat on screen, and the view's widths off screen that halve it.
    static constexpr float kVolume = 0.35f;
    static constexpr float kHalvingWidths = 1.0f;

    void Construct(FindManager* findManager, ICameraController* cameraController);
    void Start() override;
    void Update() override;

    // Chirping now (the conditions hold), and the pan of the last chirp, -1 left .. 1 right.
    bool active() const { return active_; }
    float pan() const { return pan_; }
    float volume() const { return volume_; }

    // The chirp: two quick rising notes, soft at both ends.
    static std::shared_ptr<engine::AudioClip> MakeChirp();

private:
    // The level takes taps and nothing is up over it.
    bool Searching() const;
    // Aims the pan and the volume at the nearest hidden cat; false when there is none.
    bool Aim();
    void Chirp();

    FindManager* findManager_ = nullptr;
    ICameraController* cameraController_ = nullptr;
    engine::AudioSource* source_ = nullptr;
    engine::Subscription foundSubscription_;
    float sinceFind_ = 0;
    float sinceChirp_ = 0;
    bool active_ = false;
    float pan_ = 0;
    float volume_ = 0;
};

}  // namespace catnook

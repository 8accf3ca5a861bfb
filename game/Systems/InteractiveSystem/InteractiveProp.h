#pragma once
// A prop that answers a tap: it shows its closed look until tapped, then its open look, for the
// rest of the level or, for kinds that swing back, until a few seconds after the last tap. Cats
// behind it cannot be found while it is closed. A tap never costs a life and is never a miss.

#include <glm/vec2.hpp>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "engine/object/RectTransform.h"

namespace engine {
class MeshRenderer;
}

namespace catnook {

class AudioData;
class AudioManager;
class FindPoint;
class ICameraController;
struct InteractiveKind;

class InteractiveProp : public engine::Component {
public:
    // The renderer draws art named "sprite:<id>" as a cached sprite over the painted level.
    static constexpr const char* kLookPrefix = "sprite:";

    const InteractiveKind* kind = nullptr;
    // "<setting>/<name>"; the looks are "<art>-closed" and "<art>-open".
    std::string art;
    // World box, x and y at the bottom left.
    engine::Rect box;
    // Shows the current look.
    engine::MeshRenderer* look = nullptr;
    std::shared_ptr<AudioData> sound;
    // The cats hidden behind it.
    std::vector<FindPoint*> cats;
    // Taps within this many seconds of its last sound play it silently: a run of taps must not
    // pile its sound up.
    float soundCooldown = 0.4f;

    engine::Sink<> OnPlayed{onPlayed_};

    void Construct(AudioManager* audioManager, ICameraController* cameraController);

    bool Contains(glm::vec2 worldPosition) const { return box.Contains(worldPosition); }
    bool IsOpen() const { return open_; }
    int TapCount() const { return taps_; }
    // Closed cats behind it are not interactable; call once its cats are known.
    void HideCats();

    // A tap: opens it (or holds a swinging kind open longer) and plays its sound.
    void Play();
    // Opens it without a tap, for a hint or the wand pointing at a cat behind it.
    void Open();

protected:
    void Update() override;

private:
    void SetOpen(bool open);
    void PlaySound();

    AudioManager* audioManager = nullptr;
    ICameraController* cameraController = nullptr;
    engine::Event<> onPlayed_;
    bool open_ = false;
    int taps_ = 0;
    // Game-clock times.
    float closeAt_ = 0;
    float lastSoundAt_ = -std::numeric_limits<float>::infinity();
};

}  // namespace catnook

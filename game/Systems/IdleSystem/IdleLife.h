#pragma once
// What moves in a level while nobody taps: chimney smoke, glints on the water, flags and washing
// in the wind, perched birds that take off when tapped, and now and then an unfound cat that
// blinks. All of it runs on the game clock and draws its timing from the run's random source, so
// a seeded headless run repeats it. Each element is drawn as a world sprite over the painted
// level, one cached picture per frame of its animation.

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "game/Scenes/LevelLayout.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace catnook {

class FindManager;
class FindPoint;

class IdleLife : public engine::Component {
public:
    // Seconds between an unfound cat's blinks, drawn afresh after each, and how long one lasts.
    glm::vec2 twitchDelay{5, 15};
    float twitchTime = 0.3f;
    // Seconds from a bird's take-off until it has flown out of the picture.
    float birdFlightTime = 2.5f;

    struct Element {
        IdleLayout layout;
        // Seconds into its cycle at the level's start.
        float phase = 0;
        // Smoke rises in several puffs; every other kind has one sprite.
        std::vector<engine::MeshRenderer*> sprites;
        // Birds: the game time they took off, or below 0 while perched.
        float tookOffAt = -1;
    };
    struct Twitch {
        FindPoint* cat = nullptr;
        // Shown while the cat blinks; the renderer draws the blink at the cat it lies on.
        engine::GameObject* marker = nullptr;
        float nextAt = 0;
        float until = -1;
    };

    // Builds the elements' sprites under this object.
    void Build(const std::vector<IdleLayout>& layout);
    void Construct(FindManager* findManager);

    // Perched birds under the world point take off; false when there are none.
    bool TakeTap(glm::vec2 worldPosition);
    // Elements still in the picture and cats blinking now.
    int LiveCount() const;
    const std::vector<Element>& elements() const { return elements_; }
    const std::vector<Twitch>& twitches() const { return twitches_; }

    // The art name of a blink marker.
    static constexpr const char* kTwitchArt = "twitch";

protected:
    void Start() override;
    void Update() override;

private:
    void Animate(Element& element, float now);
    float NextTwitch(float now) const;

    FindManager* findManager = nullptr;
    std::vector<Element> elements_;
    std::vector<Twitch> twitches_;
};

}  // namespace catnook

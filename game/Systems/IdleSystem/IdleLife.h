#pragma once
// What moves in a level while nobody taps: out of doors chimney smoke, glints on the water, flags
// and washing in the wind and perched birds that take off when tapped; indoors steam, flickering
// flames, a clock's swinging pendulum and ticking second hand, dust motes in the light and mice
// that scurry off when tapped; and now and then an unfound cat that blinks. All of it runs on the
// game clock and draws its timing from the run's random source, so a seeded headless run repeats
// it. Each element is drawn as a world sprite over the painted level, one cached picture per frame
// of its animation.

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
    // Seconds from a bird's take-off until it has flown out of the picture, and from a mouse's
    // start until it has run out of it.
    float birdFlightTime = 2.5f;
    float mouseRunTime = 1.6f;
    // Seconds for a pendulum's swing there and back.
    float pendulumPeriod = 2.0f;

    struct Element {
        IdleLayout layout;
        // Seconds into its cycle at the level's start.
        float phase = 0;
        // Smoke and steam rise in several puffs, a pendulum swings over its clock's window;
        // every other kind has one sprite.
        std::vector<engine::MeshRenderer*> sprites;
        // Birds and mice: the game time they fled, or below 0 while they stay; the way a mouse
        // runs (1 right, -1 left).
        float fledAt = -1;
        float direction = 1;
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

    // Perched birds under the world point take off and mice there run away from it; false when
    // there are none.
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
    void Rise(Element& element, float t) const;
    void Flee(Element& element, float now) const;
    float NextTwitch(float now) const;

    FindManager* findManager = nullptr;
    std::vector<Element> elements_;
    std::vector<Twitch> twitches_;
};

}  // namespace catnook

/*
 * Animates a level's small moving things by working out each sprite's art name and transform from
 * the game clock. Build makes the objects from the layout and has to come before Start, which
 * draws each element's phase and adds a blink marker to the cats. Update then calls Animate for
 * each element, and Animate picks the rule by the kind's name. Most kinds depend on time and phase
 * alone; the state that changes during play is fledAt and direction, set by TakeTap and read by
 * Flee, and the blink times.
 */
#include "game/Systems/IdleSystem/IdleLife.h"

#include <fmt/format.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

#include "engine/object/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "extensions/Random.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/FindSystem/FindPoint.h"
#include "game/Systems/InteractiveSystem/InteractiveProp.h"

namespace catnook {

namespace {
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr int kPuffs = 3;

// Kinds that only step through their frames: seconds per frame and how many there are.
struct Cycle {
    std::string_view kind;
    float seconds;
    int frames;
};
constexpr Cycle kCycles[] = {
    {"shimmer", 0.35f, 4}, {"flag", 0.18f, 4}, {"laundry", 0.3f, 4}, {"motes", 0.45f, 8}};

// A flame flickers: its four frames in an order that does not read as a loop.
constexpr int kFlicker[] = {0, 2, 1, 3, 1, 0, 3, 2, 0, 1, 3, 1, 2, 0, 2, 3};
// Sixteen steps of 0.08 seconds repeat after 1.28 seconds. No frame in the order follows itself,
// even from the last entry back to the first, so the picture changes at each step.
constexpr float kFlickerStep = 0.08f;

// The frames of a pendulum's swing there and back (its window is frame 0).
constexpr int kPendulumSteps = 16;

// Puffs: seconds for one to rise, how high it rises and how far it sways (in the element's
// sizes).
struct Puffs {
    float cycle;
    float rise;
    float sway;
};
constexpr Puffs kSmoke{3.0f, 2.0f, 0.25f};
constexpr Puffs kSteam{2.2f, 1.5f, 0.15f};

// Rounds down instead of cutting towards zero, so a negative value also lands between 0 and 1:
// -0.25 gives 0.75.
float Fract(float v) {
    return v - std::floor(v);
}

// Frame("flag", 2) gives "sprite:idle/flag-2".
std::string Frame(std::string_view kind, int frame) {
    return fmt::format("{}idle/{}-{}", InteractiveProp::kLookPrefix, kind, frame);
}

// Has to agree with the indices Animate uses: it writes sprites[1] for a pendulum, which would be
// out of range with one sprite.
int SpritesOf(const std::string& kind) {
    if (kind == "smoke" || kind == "steam") return kPuffs;
    return kind == "pendulum" ? 2 : 1;
}

bool Flees(const std::string& kind) {
    return kind == "birds" || kind == "mouse";
}
}  // namespace

void IdleLife::Construct(FindManager* findManager) {
    this->findManager = findManager;
}

void IdleLife::Build(const std::vector<IdleLayout>& layout) {
    int index = 0;
    for (const auto& item : layout) {
        Element element;
        element.layout = item;
        const int sprites = SpritesOf(item.kind);
        auto& object = engine::GameObject::Create(fmt::format("{}{:02}", item.kind, index++), &gameObject());
        object.transform().localPosition = {item.position, 0};
        for (int i = 0; i < sprites; ++i) {
            auto& sprite = engine::GameObject::Create(fmt::format("Frame{}", i), &object);
            // The size is set on the sprite and not on its parent, so offsets in Rise and Flee are
            // not scaled by it; Rise multiplies its own by the size.
            sprite.transform().localScale = {item.size, item.size, 1};
            auto& renderer = sprite.AddComponent<engine::MeshRenderer>();
            renderer.sortingOrder = 15;
            if (item.tint != glm::vec4(1.0f)) renderer.material().SetColor("_Color", item.tint);
            element.sprites.push_back(&renderer);
        }
        elements_.push_back(std::move(element));
    }
}

void IdleLife::Start() {
    // Every draw comes from the run's random source, in a fixed order: elements, then cats.
    for (auto& element : elements_) element.phase = extensions::Random::Range(0.0f, 10.0f);
    const float now = engine::Time::time();
    if (findManager)
        for (FindPoint* cat : findManager->allFindPoints) {
            if (!cat) continue;
            auto& marker = engine::GameObject::Create("Twitch", &cat->gameObject());
            marker.AddComponent<engine::MeshRenderer>().art = kTwitchArt;
            marker.SetActive(false);
            twitches_.push_back({cat, &marker, NextTwitch(now), -1});
        }
    for (auto& element : elements_) Animate(element, now);
}

// Counted from the start of a blink, not its end. With the defaults the next one begins 5 to 15
// seconds later, well after the 0.3 seconds a blink lasts.
float IdleLife::NextTwitch(float now) const {
    return now + extensions::Random::Range(twitchDelay.x, twitchDelay.y);
}

void IdleLife::Update() {
    const float now = engine::Time::time();
    for (auto& element : elements_) Animate(element, now);
    for (std::size_t i = 0; i < twitches_.size(); ++i) {
        Twitch& twitch = twitches_[i];
        // Found cats stop, and so do cats no one can see: behind a closed prop.
        const bool found = findManager && findManager->IsCompleted(static_cast<int>(i));
        const bool hidden = twitch.cat->coveringProp && !twitch.cat->coveringProp->IsOpen();
        if (found || hidden) {
            twitch.marker->SetActive(false);
            // nextAt is not moved while a cat is hidden. If it was due at 12 and the prop opens at
            // 20, the cat blinks on the first update after that.
            continue;
        }
        // Ending comes before starting, so a blink that falls due in the same update as the
        // previous one ends is left showing.
        if (twitch.until >= 0 && now >= twitch.until) {
            twitch.until = -1;
            twitch.marker->SetActive(false);
        }
        if (now >= twitch.nextAt) {
            twitch.until = now + twitchTime;
            twitch.nextAt = NextTwitch(now);
            twitch.marker->SetActive(true);
        }
    }
}

void IdleLife::Animate(Element& element, float now) {
    const std::string& kind = element.layout.kind;
    const float t = now + element.phase;
    if (kind == "smoke" || kind == "steam") {
        Rise(element, t);
        return;
    }
    if (Flees(kind)) {
        // Takes the plain clock because fledAt is stored without the phase; Flee adds the phase
        // itself for the sitting frames.
        Flee(element, now);
        return;
    }
    if (kind == "flame") {
        // At t = 0.5 the step is 0.5 / 0.08 = 6.25, cut to 6, and kFlicker[6] shows frame 3.
        const int step = static_cast<int>(t / kFlickerStep) % static_cast<int>(std::size(kFlicker));
        element.sprites[0]->art = Frame(kind, kFlicker[step]);
        return;
    }
    if (kind == "pendulum") {
        // The window stays; the pendulum swings over it, a frame per step of its swing.
        element.sprites[0]->art = Frame(kind, 0);
        const int step = static_cast<int>(Fract(t / pendulumPeriod) * kPendulumSteps);
        // Swing frames run from 1 to 16. With a period of 2, t = 0.5 is a quarter of the swing,
        // step 4, frame 5. The limit keeps a step of 16 from naming a frame 17.
        element.sprites[1]->art = Frame(kind, 1 + std::min(step, kPendulumSteps - 1));
        return;
    }
    if (kind == "clock") {
        // A step clockwise each second: a frame for each of a quarter turn's seconds, turned by
        // whole quarters.
        const int second = static_cast<int>(std::floor(t)) % 60;
        // Second 37 shows frame 37 % 15 = 7 turned by 37 / 15 = 2 quarters, so 15 pictures serve
        // all 60 positions.
        element.sprites[0]->art = Frame(kind, second % 15);
        element.sprites[0]->gameObject().transform().localRotation =
            glm::angleAxis(-kTwoPi / 4 * static_cast<float>(second / 15), glm::vec3(0, 0, 1));
        return;
    }
    // For a flag at t = 1.0, 1.0 / 0.18 is cut to 5, and 5 % 4 gives frame 1. A kind that is not
    // in the table either keeps the art it had.
    for (const Cycle& cycle : kCycles)
        if (kind == cycle.kind)
            element.sprites[0]->art = Frame(kind, static_cast<int>(t / cycle.seconds) % cycle.frames);
}

void IdleLife::Rise(Element& element, float t) const {
    const IdleLayout& item = element.layout;
    const Puffs& puffs = item.kind == "smoke" ? kSmoke : kSteam;
    for (std::size_t i = 0; i < element.sprites.size(); ++i) {
        // Puffs rise in turn, sway, grow and pale.
        const float rise = Fract(t / puffs.cycle + static_cast<float>(i) / kPuffs);
        auto& transform = element.sprites[i]->gameObject().transform();
        transform.localPosition = {puffs.sway * item.size * std::sin(kTwoPi * rise + static_cast<float>(i)),
                                   puffs.rise * item.size * rise, 0};
        // Grows from 0.6 to 1.3 times the item's size during one rise.
        const float scale = item.size * (0.6f + 0.7f * rise);
        transform.localScale = {scale, scale, 1};
        element.sprites[i]->art = Frame(item.kind, std::min(3, static_cast<int>(rise * 4)));
    }
}

void IdleLife::Flee(Element& element, float now) const {
    const bool bird = element.layout.kind == "birds";
    auto& object = element.sprites[0]->gameObject();
    const float t = now + element.phase;
    if (element.fledAt < 0) {
        element.sprites[0]->art = bird ? Frame("bird-sit", static_cast<int>(t / 1.1f) % 2)
                                       : Frame("mouse-sit", static_cast<int>(t / 0.7f) % 2);
        return;
    }
    const float fled = now - element.fledAt;
    // Nothing here resets fledAt, so the animal is gone for good: later updates end here again,
    // and TakeTap passes over it.
    if (fled >= (bird ? birdFlightTime : mouseRunTime)) {
        object.SetActive(false);
        return;
    }
    auto& transform = object.transform();
    if (bird) {
        // Up and away, faster as it goes.
        transform.localPosition = {4.0f * fled, 3.0f * fled + fled * fled, 0};
        element.sprites[0]->art = Frame("bird-fly", static_cast<int>(fled / 0.12f) % 2);
        return;
    }
    // Along the floor, quicker and quicker, facing the way it runs.
    const float size = element.layout.size;
    // The offset is from the element's own place. After the default 1.6 seconds it is 4 * 1.6 + 5
    // * 2.56 = 19.2 units.
    transform.localPosition = {element.direction * (4.0f * fled + 5.0f * fled * fled), 0, 0};
    // A negative x scale mirrors the picture for a run to the left.
    transform.localScale = {element.direction * size, size, 1};
    element.sprites[0]->art = Frame("mouse-run", static_cast<int>(fled / 0.07f) % 2);
}

bool IdleLife::TakeTap(glm::vec2 worldPosition) {
    bool took = false;
    for (auto& element : elements_) {
        if (!Flees(element.layout.kind) || element.fledAt >= 0) continue;
        // The reach is a circle whose radius is the full size. The layout position is compared as
        // a world point, so this component's object has to stay at the origin, unscaled. The loop
        // goes on after a hit: one tap can startle several animals.
        if (glm::distance(worldPosition, element.layout.position) > element.layout.size) continue;
        element.fledAt = engine::Time::time();
        element.direction = worldPosition.x > element.layout.position.x ? -1.0f : 1.0f;
        took = true;
    }
    return took;
}

// Counts sprites rather than elements: a smoke item adds 3 and a pendulum 2, while an animal that
// has fled out of view adds none.
int IdleLife::LiveCount() const {
    int live = 0;
    for (const auto& element : elements_)
        for (const auto* sprite : element.sprites)
            if (sprite->gameObject().activeInHierarchy()) ++live;
    for (const auto& twitch : twitches_)
        if (twitch.marker && twitch.marker->activeSelf() && twitch.cat->gameObject().activeInHierarchy())
            ++live;
    return live;
}

}  // namespace catnook

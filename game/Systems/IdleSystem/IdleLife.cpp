#include "game/Systems/IdleSystem/IdleLife.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <map>
#include <numbers>
#include <string_view>
#include <vector>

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
constexpr int kSmokePuffs = 3;
constexpr float kSmokeCycle = 3.0f;

float Fract(float v) {
    return v - std::floor(v);
}

// Every element asks for its frame's art every frame: each name is made once.
const std::string& Frame(std::string_view kind, int frame) {
    static thread_local std::map<std::string, std::vector<std::string>, std::less<>> names;
    auto found = names.find(kind);
    if (found == names.end()) found = names.emplace(std::string(kind), std::vector<std::string>{}).first;
    auto& frames = found->second;
    while (static_cast<int>(frames.size()) <= frame)
        frames.push_back(fmt::format("{}idle/{}-{}", InteractiveProp::kLookPrefix, kind, frames.size()));
    return frames[static_cast<std::size_t>(frame)];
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
        const int sprites = item.kind == "smoke" ? kSmokePuffs : 1;
        auto& object = engine::GameObject::Create(fmt::format("{}{:02}", item.kind, index++), &gameObject());
        object.transform().localPosition = {item.position, 0};
        for (int i = 0; i < sprites; ++i) {
            auto& sprite = engine::GameObject::Create(fmt::format("Frame{}", i), &object);
            sprite.transform().localScale = {item.size, item.size, 1};
            auto& renderer = sprite.AddComponent<engine::MeshRenderer>();
            renderer.sortingOrder = 15;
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
            continue;
        }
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
    const IdleLayout& item = element.layout;
    const float t = now + element.phase;
    if (item.kind == "smoke") {
        for (std::size_t i = 0; i < element.sprites.size(); ++i) {
            // Puffs rise in turn, drift on the wind, grow and pale.
            const float rise = Fract(t / kSmokeCycle + static_cast<float>(i) / kSmokePuffs);
            auto& transform = element.sprites[i]->gameObject().transform();
            transform.localPosition = {0.25f * item.size * std::sin(kTwoPi * rise + static_cast<float>(i)),
                                       2.0f * item.size * rise, 0};
            const float scale = item.size * (0.6f + 0.7f * rise);
            transform.localScale = {scale, scale, 1};
            element.sprites[i]->art = Frame("smoke", std::min(3, static_cast<int>(rise * 4)));
        }
    } else if (item.kind == "shimmer") {
        element.sprites[0]->art = Frame("shimmer", static_cast<int>(t / 0.35f) % 4);
    } else if (item.kind == "flag") {
        element.sprites[0]->art = Frame("flag", static_cast<int>(t / 0.18f) % 4);
    } else if (item.kind == "laundry") {
        element.sprites[0]->art = Frame("laundry", static_cast<int>(t / 0.3f) % 4);
    } else if (item.kind == "birds") {
        auto& object = element.sprites[0]->gameObject();
        if (element.tookOffAt < 0) {
            element.sprites[0]->art = Frame("bird-sit", static_cast<int>(t / 1.1f) % 2);
            return;
        }
        const float flown = now - element.tookOffAt;
        if (flown >= birdFlightTime) {
            object.SetActive(false);
            return;
        }
        // Up and away, faster as it goes.
        object.transform().localPosition = {4.0f * flown, 3.0f * flown + flown * flown, 0};
        element.sprites[0]->art = Frame("bird-fly", static_cast<int>(flown / 0.12f) % 2);
    }
}

bool IdleLife::TakeTap(glm::vec2 worldPosition) {
    bool took = false;
    for (auto& element : elements_) {
        if (element.layout.kind != "birds" || element.tookOffAt >= 0) continue;
        if (glm::distance(worldPosition, element.layout.position) > element.layout.size) continue;
        element.tookOffAt = engine::Time::time();
        took = true;
    }
    return took;
}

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

/*
 * Tells how noticeable each cat of a level is, and how much of a circle the camera shows. Cats
 * tries the stored measures first, then the worker's result if it is for that level, and otherwise
 * paints on the calling thread. It then has Foresee start on the next level, passing along the
 * drawings held from the last one.
 */
#include "app/bot/BotSight.h"

#include <malloc.h>

#include <algorithm>
#include <functional>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/camera/Camera.h"
#include "engine/ui/Screen.h"
#include "frontend/sdl/SvgLibrary.h"

namespace catnook::app {

namespace {
// The bot's eye is coarser than the validator's report: a share measured at this density differs
// by a texel's worth at the cat's edge, and painting costs a quarter.
constexpr float kTexelsPerUnit = LevelFindability::kTexelsPerUnit / 2;
}  // namespace

BotSight::BotSight(const std::vector<LevelLayout>& levels, std::vector<std::vector<std::string>> campaign)
    : campaign_(std::move(campaign)) {
    // Only pointers are kept, so the caller's levels must outlive this object and stay where they
    // are in memory.
    for (const auto& level : levels) layouts_[level.id] = &level;
}

BotSight::~BotSight() {
    // The worker reads one of the caller's layouts, so it has to finish before this object goes.
    if (foresight_.valid()) foresight_.wait();
}

BotSight::Sight BotSight::Measure(const LevelLayout& layout,
                                  std::vector<std::shared_ptr<const frontend::SvgDrawing>> warm) {
    Sight sight;
    for (const auto& art : layout.art)
        sight.drawings.push_back(frontend::SvgLibrary::Get(layout.artFolder, art.id));
    // Let go only now that the new level holds its own drawings: one that both use never loses its
    // last holder in between.
    warm.clear();
    sight.cats = LevelFindability::Measure(layout, frontend::LevelArtLayers::Paint(layout, kTexelsPerUnit));
    return sight;
}

BotSight::Sight BotSight::MeasureAside(const LevelLayout& layout,
                                       std::vector<std::shared_ptr<const frontend::SvgDrawing>> warm) {
    Sight sight = Measure(layout, std::move(warm));
    // A worker's allocator keeps what the painting freed in an arena of its own, a little more
    // after every level: given back, the bot's memory stays as flat as when it paints in turn.
    ::malloc_trim(0);
    return sight;
}

const std::vector<CatFindability>& BotSight::Cats(const std::string& levelId) {
    auto known = measured_.find(levelId);
    if (known != measured_.end()) return known->second;
    std::vector<CatFindability> cats;
    if (foresight_.valid() && foreseen_ == levelId) {
        // Taking the result leaves the future invalid, which is what lets Foresee start another.
        Sight sight = foresight_.get();
        held_ = std::move(sight.drawings);
        cats = std::move(sight.cats);
    } else if (auto found = layouts_.find(levelId); found != layouts_.end()) {
        // Waiting keeps two paintings from running at once; the worker's result stays until its
        // own level is asked for.
        if (foresight_.valid()) foresight_.wait();
        Sight sight = Measure(*found->second, held_);
        held_ = std::move(sight.drawings);
        cats = std::move(sight.cats);
    }
    // An unknown level is stored too, with an empty list. Map entries do not move, so the
    // reference survives later insertions.
    const auto& measured = measured_.emplace(levelId, std::move(cats)).first->second;
    Foresee(levelId);
    return measured;
}

void BotSight::Foresee(const std::string& levelId) {
    if (foresight_.valid()) return;
    for (const auto& setting : campaign_) {
        const auto at = std::find(setting.begin(), setting.end(), levelId);
        if (at == setting.end()) continue;
        if (at + 1 == setting.end() || measured_.count(*(at + 1))) return;
        const auto layout = layouts_.find(*(at + 1));
        if (layout == layouts_.end()) return;
        foreseen_ = *(at + 1);
        foresight_ =
            std::async(std::launch::async, &BotSight::MeasureAside, std::cref(*layout->second), held_);
        return;
    }
}

float BotSight::OnScreen(const engine::Camera& camera, glm::vec2 position, float radius, bool belowHud) {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // Screen y grows upwards; the HUD's band is at the top.
    const float top = belowHud ? height * (1 - LevelFindability::kHudBandShare) : height;
    constexpr int kSteps = 5;
    int inside = 0, total = 0;
    for (int i = 0; i < kSteps; ++i)
        for (int j = 0; j < kSteps; ++j) {
            // Offsets are -0.8, -0.4, 0, 0.4 and 0.8 on each axis; the four corners fall outside
            // the circle, which leaves 21 points. A circle centred on the screen's left edge,
            // otherwise in view, gets 13/21, about 0.62.
            const glm::vec2 offset{(i + 0.5f) / kSteps * 2 - 1, (j + 0.5f) / kSteps * 2 - 1};
            if (glm::length(offset) > 1) continue;
            ++total;
            const glm::vec3 at = camera.WorldToScreenPoint({position + offset * radius, 0});
            if (at.x >= 0 && at.x <= width && at.y >= 0 && at.y <= top) ++inside;
        }
    return total > 0 ? static_cast<float>(inside) / static_cast<float>(total) : 0.0f;
}

float BotSight::Pixels(const engine::Camera& camera, float worldSize) {
    // The orthographic size is half the view's height in world units: at 5, on a screen 1000
    // pixels high, a size of 2 shows as 200 pixels.
    return camera.orthographicSize > 0
               ? worldSize * static_cast<float>(engine::Screen::height()) / (2 * camera.orthographicSize)
               : 0.0f;
}

}  // namespace catnook::app

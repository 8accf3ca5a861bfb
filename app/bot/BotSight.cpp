#include "app/bot/BotSight.h"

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

BotSight::BotSight(const std::vector<LevelLayout>& levels) {
    for (const auto& level : levels) layouts_[level.id] = &level;
}

const std::vector<CatFindability>& BotSight::Cats(const std::string& levelId) {
    auto known = measured_.find(levelId);
    if (known != measured_.end()) return known->second;
    std::vector<CatFindability> cats;
    if (auto found = layouts_.find(levelId); found != layouts_.end()) {
        const LevelLayout& layout = *found->second;
        // Taken while the last level's are still held, so the drawings they share stay read.
        std::vector<std::shared_ptr<const frontend::SvgDrawing>> drawings;
        for (const auto& art : layout.art)
            drawings.push_back(frontend::SvgLibrary::Get(layout.artFolder, art.id));
        held_ = std::move(drawings);
        cats = LevelFindability::Measure(layout, frontend::LevelArtLayers::Paint(layout, kTexelsPerUnit));
    }
    return measured_.emplace(levelId, std::move(cats)).first->second;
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
            const glm::vec2 offset{(i + 0.5f) / kSteps * 2 - 1, (j + 0.5f) / kSteps * 2 - 1};
            if (glm::length(offset) > 1) continue;
            ++total;
            const glm::vec3 at = camera.WorldToScreenPoint({position + offset * radius, 0});
            if (at.x >= 0 && at.x <= width && at.y >= 0 && at.y <= top) ++inside;
        }
    return total > 0 ? static_cast<float>(inside) / static_cast<float>(total) : 0.0f;
}

float BotSight::Pixels(const engine::Camera& camera, float worldSize) {
    return camera.orthographicSize > 0
               ? worldSize * static_cast<float>(engine::Screen::height()) / (2 * camera.orthographicSize)
               : 0.0f;
}

}  // namespace catnook::app

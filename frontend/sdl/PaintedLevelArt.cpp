#include "frontend/sdl/PaintedLevelArt.h"

#include <glm/geometric.hpp>
#include <mutex>

namespace catnook::frontend {

namespace {
struct Statics {
    std::mutex mutex;
    std::string sceneName;
    std::shared_ptr<PaintedLevelArt> art;
};
Statics& statics() {
    static Statics s;
    return s;
}
}  // namespace

const PaintedCat* PaintedLevelArt::CatNear(glm::vec2 position) const {
    const PaintedCat* best = nullptr;
    float bestDistance = 0;
    for (const auto& cat : cats) {
        const float d = glm::distance(cat.position, position);
        if (d <= cat.size / 2 && (!best || d < bestDistance)) {
            best = &cat;
            bestDistance = d;
        }
    }
    return best;
}

void PaintedLevelArt::Install(std::string sceneName, std::shared_ptr<PaintedLevelArt> art) {
    std::lock_guard lock(statics().mutex);
    statics().sceneName = std::move(sceneName);
    statics().art = std::move(art);
}

std::shared_ptr<PaintedLevelArt> PaintedLevelArt::For(const std::string& sceneName) {
    std::lock_guard lock(statics().mutex);
    return statics().sceneName == sceneName ? statics().art : nullptr;
}

void PaintedLevelArt::ResetStatics() {
    Install({}, nullptr);
}

}  // namespace catnook::frontend

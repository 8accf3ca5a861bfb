#pragma once
// Keeps a virtual camera's view inside a world rectangle. The region the view's centre may
// occupy depends on the lens size, so it is computed once and cached; whoever changes the lens
// size must call InvalidateCache, or the old region keeps applying. It also depends on the
// screen's shape, which the confiner watches itself: a resized or fullscreen window recomputes.

#include <glm/vec2.hpp>
#include <optional>

#include "engine/object/Component.h"
#include "engine/object/RectTransform.h"

namespace engine {

class Confiner2D : public Component {
public:
    // The level's bounds in world units (x, y: bottom left corner).
    Rect boundingShape;

    // Where the centre of a view of this half size may go: the bounds shrunk by the half size,
    // collapsed to the bounds' centre on an axis the view is wider than.
    Rect ConfinedRegion(glm::vec2 viewHalfSize);
    // The centre moved into the region (cached for the half size it was first computed for).
    glm::vec2 Confine(glm::vec2 centre, glm::vec2 viewHalfSize);
    void InvalidateCache() { cache_.reset(); }
    bool HasCache() const { return cache_.has_value(); }

private:
    struct Cached {
        Rect region;
        // The screen in pixels the region was computed for.
        int screenWidth;
        int screenHeight;
    };
    std::optional<Cached> cache_;
};

}  // namespace engine

/*
 * Shrinks the bounding rectangle by half the view on each side and clamps the camera's centre into
 * what remains. The shrunken region is kept and reused while the screen size stays the same.
 */
#include "engine/camera/Confiner2D.h"

#include <algorithm>

#include "engine/ui/Screen.h"

namespace engine {

Rect Confiner2D::ConfinedRegion(glm::vec2 viewHalfSize) {
    if (cache_ && cache_->screenWidth == Screen::width() && cache_->screenHeight == Screen::height())
        return cache_->region;
    Rect region;
    auto axis = [](float start, float length, float half, float& outStart, float& outLength) {
        // A view of half size 20 in a span from 0 to 100 leaves 20 to 80 for the centre. A view at
        // least as large as the span pins it to the middle, 50, with length 0; a negative length
        // would break std::clamp, which needs its bounds in order.
        if (2 * half >= length) {
            outStart = start + length / 2;
            outLength = 0;
        } else {
            outStart = start + half;
            outLength = length - 2 * half;
        }
    };
    axis(boundingShape.x, boundingShape.width, viewHalfSize.x, region.x, region.width);
    axis(boundingShape.y, boundingShape.height, viewHalfSize.y, region.y, region.height);
    cache_ = Cached{region, Screen::width(), Screen::height()};
    return region;
}

glm::vec2 Confiner2D::Confine(glm::vec2 centre, glm::vec2 viewHalfSize) {
    Rect r = ConfinedRegion(viewHalfSize);
    return {std::clamp(centre.x, r.x, r.x + r.width), std::clamp(centre.y, r.y, r.y + r.height)};
}

}  // namespace engine

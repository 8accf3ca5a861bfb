/*
 * Derives one layout-to-pixel factor from the screen and reference sizes.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>

namespace engine {

float CanvasScaler::ScaleFactor(glm::vec2 screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    const float byWidth = screen.x / referenceResolution.x;
    const float byHeight = screen.y / referenceResolution.y;
    switch (match) {
        case Match::Width:
            return byWidth;
        case Match::Height:
            return byHeight;
        case Match::Smaller:
            break;
    }
    // A 1080x2400 screen against 1080x1920 gives 1 and 1.25; taking 1 keeps the reference width on
    // screen.
    return std::min(byWidth, byHeight);
}

}  // namespace engine

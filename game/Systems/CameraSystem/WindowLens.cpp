/*
 * Works out how much of the scene a window shows and how large a view the level can fill.
 */
#include "game/Systems/CameraSystem/WindowLens.h"

#include <algorithm>
#include <cmath>

namespace catnook {

float WindowLens::Scale(float aspect) {
    return aspect > kPhoneAspect ? std::sqrt(kPhoneAspect / aspect) : 1.0f;
}

float WindowLens::LargestFitting(const engine::Rect& bounds, float aspect) {
    // Orthographic size is half the view's height, hence the halving; the floor on aspect avoids
    // dividing by zero.
    return std::min(bounds.height, bounds.width / std::max(aspect, 1e-3f)) / 2;
}

}  // namespace catnook

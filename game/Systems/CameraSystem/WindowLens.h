#pragma once
// How a lens size, set for a phone held upright, shows in the window. A wider window sees a wider
// part of the scene, about as much of it as the phone does, so the cats keep their size on
// screen; and no view may be larger than the level's art, which the confiner could then not keep
// on screen.

#include "engine/object/RectTransform.h"

namespace catnook {

class WindowLens {
public:
    // Width over height of the screen the levels are made for.
    static constexpr float kPhoneAspect = 9.0f / 16.0f;

    // Orthographic size per unit of lens size at this aspect: 1 on a phone and anything taller;
    // wider, the view keeps the phone's area.
    static float Scale(float aspect);
    // The largest orthographic size whose view lies inside the bounds at this aspect.
    static float LargestFitting(const engine::Rect& bounds, float aspect);
};

}  // namespace catnook

#pragma once
// How a canvas maps its layout units to screen pixels. UI is laid out at a reference resolution
// (a portrait phone, 1080x1920) and scaled by one factor, so every window and phone shows the
// same layout: the factor matches the screen's width, its height, or (the default) whichever of
// the two is smaller, so the whole reference layout fits on screen.

#include <glm/vec2.hpp>

namespace engine {

struct CanvasScaler {
    enum class Match { Smaller, Width, Height };

    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    Match match = Match::Smaller;

    // Screen pixels per layout unit on a screen of the given size (1 for a degenerate reference).
    float ScaleFactor(glm::vec2 screen) const;
};

}  // namespace engine

#pragma once
// Lays an outermost canvas out in the safe area and keeps it there as the screen changes. With a
// widest shape set, the canvas is a column no wider than that shape, centred in the safe area: a
// menu made for a phone stays whole in the middle of a wide window, and what must reach the
// screen's edges does so by its own FullScreenLayout.

#include <glm/vec2.hpp>

#include "kit/SafeArea/FollowingLayout.h"

namespace kit {

class SafeColumnLayout : public FollowingLayout {
public:
    // Width over height the canvas may take at most; 0 lets it take the safe area's whole width.
    float widestAspect = 0;

    // The canvas's anchors (normalized to the screen) for a screen of that size whose safe area
    // has those anchors.
    struct Anchors {
        glm::vec2 min, max;
    };
    static Anchors Column(glm::vec2 screen, glm::vec2 safeMin, glm::vec2 safeMax, float widestAspect);

protected:
    void Apply() override;
};

}  // namespace kit

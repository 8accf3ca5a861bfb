#pragma once
// The device's safe area as normalized anchors for UI content, with the bottom edge raised by
// the height a bottom banner ad takes (reserved whether or not a banner shows). Recomputed only
// when the safe area, the screen size or the orientation change.

#include <glm/vec2.hpp>

#include "engine/ui/Screen.h"

namespace kit {

struct SafeAreaStatics {
    engine::PixelRect LastSafeArea;
    int LastScreenWidth = 0;
    int LastScreenHeight = 0;
    engine::ScreenOrientation LastOrientation = engine::ScreenOrientation::Portrait;
    glm::vec2 AnchorMin{0, 0};
    glm::vec2 AnchorMax{0, 0};
};

class SafeArea {
public:
    // The app-load hook before the first scene, and every frame of a visualizer.
    static void Refresh();
    static glm::vec2 AnchorMin() { return statics.AnchorMin; }
    static glm::vec2 AnchorMax() { return statics.AnchorMax; }
    // The bottom banner's height in pixels on a screen of that height and density.
    static int BannerHeight(int screenHeight, float dpi);

    static inline SafeAreaStatics statics{};
    static void ResetStatics() { statics = SafeAreaStatics{}; }
};

}  // namespace kit

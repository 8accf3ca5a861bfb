#pragma once
// How findable a level's cats are, measured on its art painted offscreen at a cheap density: how
// much of each cat shows past the front props, how big it is on screen at the start and at the
// closest zoom, how it stands out from what surrounds it, and whether the camera can bring its
// hit circle clear of the HUD's top band. The content check turns these into rules.

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "frontend/sdl/LevelArtLayers.h"
#include "game/Scenes/LevelLayout.h"

namespace catnook::app {

struct CatFindability {
    // Cat texels not covered by the front layer, over all the cat's texels.
    float visible = 0;
    // Width of the cat's drawing in screen pixels.
    float startPixels = 0;
    float closestPixels = 0;
    // Luminance contrast ratio (1 to 21) of the cat as seen against the ring around it.
    float contrast = 1;
    bool tappable = false;
};

class LevelFindability {
public:
    static constexpr float kTexelsPerUnit = 12;
    // The phone screen the game is laid out for.
    static constexpr glm::vec2 kScreen{1080, 1920};
    // The HUD's panels end 270 pixels below the top of a 1920-pixel screen; the band is a little
    // deeper, so a cat clear of it is clear of the panels' shadows too.
    static constexpr float kHudBandShare = 300.0f / 1920.0f;
    // A daily level's time label hangs below the band at the top centre: its left and right edges
    // and its bottom in pixels from the left and the top, with a margin like the band's.
    static constexpr float kTimeLabelLeft = 395;
    static constexpr float kTimeLabelRight = 685;
    static constexpr float kTimeLabelBottom = 400;
    static constexpr float kMinVisible = 0.20f;
    static constexpr float kMaxVisibleAfterFirstSetting = 0.85f;

    static std::vector<CatFindability> Measure(const LevelLayout& level);
    static std::vector<CatFindability> Measure(const LevelLayout& level,
                                               const frontend::LevelArtLayers& layers, bool daily = false);

    // Whether some allowed zoom and camera position show the whole hit circle below the HUD band
    // (and, on a daily level, clear of its time label).
    static bool Tappable(const LevelLayout& level, const FindPointLayout& cat, bool daily = false);

    // "file: cats[i]: ..." for each rule a cat breaks. `firstSetting` relaxes the cap on how much
    // of a cat may show, so the first levels can teach with cats in plain view.
    static std::vector<std::string> Problems(const std::vector<CatFindability>& cats, bool firstSetting,
                                             const std::string& file);
};

}  // namespace catnook::app

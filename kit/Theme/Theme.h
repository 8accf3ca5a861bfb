#pragma once
// The screens' look, read at run time: one palette for panels, buttons and their texts, the type
// sizes, the shapes the renderer draws, and the player's text and motion scales. Screens take
// their colours and sizes from `Theme::Current()`; the accessibility settings change the scales
// while the game runs. Labels follow the text scale by themselves; whatever else depends on the
// theme re-reads it when `Version()` moves on (or on `onChanged`).
//
// The palette's pairs are chosen for contrast: white on coral, teal, locked grey, cocoa and the
// dim reads at 4.5:1 or more; gold and the tan track carry cocoa text.

#include <cstdint>

#include <glm/vec4.hpp>

#include "engine/core/Event.h"

namespace kit {

struct Palette {
    // Panels and their outline-dark text.
    glm::vec4 cream{1.0f, 0.96f, 0.87f, 1};
    glm::vec4 cocoa{0.36f, 0.22f, 0.15f, 1};
    // The main action (play, claim, revive) and the secondary one (try again, continue).
    glm::vec4 coral{0.78f, 0.29f, 0.24f, 1};
    glm::vec4 teal{0.10f, 0.45f, 0.46f, 1};
    // Rewards, hints and stars; its text is cocoa.
    glm::vec4 gold{0.98f, 0.76f, 0.22f, 1};
    // Bar tracks and the unchosen tab; its text is cocoa.
    glm::vec4 track{0.85f, 0.76f, 0.64f, 1};
    // What cannot be used yet (a closed daily puzzle, a switch turned off).
    glm::vec4 locked{0.40f, 0.42f, 0.44f, 1};
    // Text on coral, teal, locked, cocoa and the dim.
    glm::vec4 onDark{1, 1, 1, 1};
    // A link inside a popup's text.
    glm::vec4 link{0.13f, 0.35f, 0.62f, 1};
    // The wash behind windows and end screens.
    glm::vec4 dim{0.2f, 0.16f, 0.26f, 0.85f};
    // The paw prints behind the menu, a shade darker than the cream.
    glm::vec4 paws{0.91f, 0.84f, 0.74f, 1};
    // Behind everything: what shows outside a level's art and in scenes without art.
    glm::vec4 background{0.969f, 0.937f, 0.886f, 1};

    // The text colour for a face of this colour: cocoa or white, whichever reads better on it.
    glm::vec4 TextOn(glm::vec4 face) const;
};

// Relative luminance (0 black .. 1 white) of an sRGB colour, and the contrast ratio of two
// colours (1 to 21), as the web's accessibility guidelines define them.
struct Contrast {
    static float Luminance(glm::vec4 colour);
    static float Ratio(glm::vec4 a, glm::vec4 b);
};

// Type sizes in pixels at the 1080-pixel-wide reference screen, before the text scale.
struct FontSizes {
    float name = 150;    // the game's name on the boot screen
    float title = 110;   // an end screen's title
    float display = 96;  // the level number and the Play button
    float heading = 80;  // a window's title
    float subheading = 72;
    float button = 64;  // a button's caption and the heads-up counters
    float label = 56;   // a switch's caption and the menu panels' counts
    float body = 44;
    float caption = 36;  // small print: the version, a result line
    // Auto-sized text stays within these.
    float max = 160;
};

// What the renderer adds to the UI's own colours.
struct Shapes {
    float pressedShade = 0.78f;  // a pressed button's colour, darkened
    float disabledAlpha = 0.5f;
    float cornerRadius = 28;  // rounded images, at the reference width
    float buttonRadius = 40;  // buttons, rounder than panels
};

class Theme {
public:
    // The process's theme.
    static Theme& Current();

    const Palette& palette() const { return palette_; }
    const FontSizes& fonts() const { return fonts_; }
    const Shapes& shapes() const { return shapes_; }

    // 1 as designed; larger reads larger. Every label multiplies its designed sizes by it when
    // it lays its text out (engine::Label::TextScale), so screens give labels the sizes above
    // and a change shows on every screen at once. Refused (with a log line) outside 0.5..3 or
    // not a number.
    float TextScale() const { return textScale_; }
    void SetTextScale(float scale);
    // Stretches every motion's time (2: half speed; reduced motion sets it), on the running
    // tween runner. Refused (with a log line) at or below 0 or not a number.
    float MotionScale() const { return motionScale_; }
    void SetMotionScale(float scale);

    // Moves on at every change; screens compare it with the one they were laid out at.
    std::uint64_t Version() const { return version_; }
    engine::Sink<> onChanged() { return changed_.sink(); }

private:
    void Changed();

    Palette palette_;
    FontSizes fonts_;
    Shapes shapes_;
    float textScale_ = 1;
    float motionScale_ = 1;
    std::uint64_t version_ = 0;
    engine::Event<> changed_;
};

}  // namespace kit

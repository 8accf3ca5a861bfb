#pragma once
// How a screen moves, kept in one record per screen: its panels' pop in and out, the punch of its
// buttons when pressed and of its counters when they change, and the screen's own pieces (the
// transition cover's fades, the loading bar's easing). The game reads each screen's record from
// content/ui/<screen>.json over the built-in motion; the screen's builder takes it with Of() and
// gives its widgets their motion with Apply().

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Field.h"
#include "kit/SimpleAnimation/CoreModule/Core/ChangableCurve.h"
#include "kit/SimpleAnimation/CoreModule/Presets/FadePreset.h"
#include "kit/SimpleAnimation/CoreModule/Presets/PunchPreset.h"
#include "kit/SimpleAnimation/CoreModule/Presets/ScalePreset.h"
#include "kit/SimpleAnimation/TextAddon/TextFadePreset.h"
#include "kit/SimpleAnimation/TextAddon/TextMovePreset.h"

namespace engine {
class GameObject;
}

namespace catnook {

struct ScreenMotion {
    using FadePreset = Features::SimpleAnimation::CoreModule::Presets::FadePreset;
    using PunchPreset = Features::SimpleAnimation::CoreModule::Presets::PunchPreset;
    using ScalePreset = Features::SimpleAnimation::CoreModule::Presets::ScalePreset;

    // The built-in motion.
    ScreenMotion();

    // A panel pops in (scale up with an overshoot while it fades in) and shrinks a little as it
    // fades out.
    ScalePreset panelPopIn;
    FadePreset panelFadeIn;
    ScalePreset panelShrink;
    FadePreset panelFadeOut;
    // Every button of the screen, when pressed.
    PunchPreset buttonPunch;
    // The labels named in `counters` (their objects' names), each time their text changes.
    PunchPreset counterPunch;
    std::vector<std::string> counters;
    // The labels named in `titles` come in character by character each time they are shown.
    Features::SimpleAnimation::TextAddon::TextFadePreset titleFadeIn;
    Features::SimpleAnimation::TextAddon::TextMovePreset titleMoveIn;
    std::vector<std::string> titles;
    // The transition cover (the global canvas).
    FadePreset coverShow;
    FadePreset coverHide;
    // The boot screen's loading bar as it fills.
    Features::SimpleAnimation::ChangableCurve loadingBarCurve;

    CATNOOK_FIELDS(ScreenMotion, panelPopIn, panelFadeIn, panelShrink, panelFadeOut, buttonPunch,
                   counterPunch, counters, titleFadeIn, titleMoveIn, titles, coverShow, coverHide,
                   loadingBarCurve)

    // The screens whose records the content may hold.
    static constexpr const char* kScreens[] = {"Boot", "Menu", "Level", "Global"};

    static const ScreenMotion& BuiltIn();
    // The screen's configured motion, else the built-in one.
    static const ScreenMotion& Of(std::string_view screen);
    // The records read from the content, by screen name; the others keep the built-in motion.
    static void Configure(std::map<std::string, ScreenMotion, std::less<>> screens);

    // Gives the panels made with ShowHidePanel::Pop under root this motion, every button a
    // punch when pressed, every counter named a punch when its text changes and every title
    // named its entrance.
    void Apply(engine::GameObject& root) const;
    // The panel's pop in and out (its four components, added when missing).
    void ApplyToPanel(engine::GameObject& panel) const;

    static void ResetStatics();
};

}  // namespace catnook

/*
 * Keeps motion records by screen name and writes them onto the components of a screen's object
 * tree. The constructor fills in the built-in motion, Configure installs the records, and Of picks
 * one or falls back to the built-in. Apply then walks a built tree and sets the presets on its
 * panels, buttons and named labels. It therefore has to run after Configure and after the widgets
 * exist.
 */
#include "game/UI/Motion/ScreenMotion.h"

#include <algorithm>
#include <utility>

#include "engine/core/ProcessState.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/UI/Motion/PunchOnChange.h"
#include "game/UI/Motion/PunchOnClick.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationOnEnableHelper.h"
#include "kit/SimpleAnimation/CoreModule/OnDisable/OnDisableCanvasGroupFadeAnimation.h"
#include "kit/SimpleAnimation/CoreModule/OnDisable/OnDisableScaleAnimation.h"
#include "kit/SimpleAnimation/CoreModule/OnEnable/OnEnableCanvasGroupFadeAnimation.h"
#include "kit/SimpleAnimation/CoreModule/OnEnable/OnEnableScaleAnimation.h"
#include "kit/SimpleAnimation/TextAddon/OnEnableTextFadeAnimation.h"
#include "kit/SimpleAnimation/TextAddon/OnEnableTextMoveAnimation.h"
#include "kit/SimpleAnimation/TextAddon/TextAnimatorHolder.h"

namespace catnook {

namespace {
using namespace Features::SimpleAnimation::CoreModule;
namespace TextAddon = Features::SimpleAnimation::TextAddon;

// A local static is built on first use, so the map is ready whichever static initialiser asks for
// it first. The transparent std::less<> lets Of search with a string_view without building a
// string.
std::map<std::string, ScreenMotion, std::less<>>& Configured() {
    static std::map<std::string, ScreenMotion, std::less<>> screens;
    return screens;
}

// Initialised only for its side effect: it registers ResetStatics before main code runs, so the
// records are cleared with the rest of the game layer's state.
const bool registered =
    engine::ProcessState::Register(engine::ProcessState::Layer::Game, &ScreenMotion::ResetStatics);

// Reuses the component when the object has one, so applying motion twice changes its settings
// instead of stacking a second animation.
template <class T>
T& Ensure(engine::GameObject& object) {
    if (auto* existing = object.GetComponent<T>()) return *existing;
    return object.AddComponent<T>();
}

// Scales all three axes alike, from one number each for start and end.
void Scales(ScreenMotion::ScalePreset& scale, float from, float to, float time, engine::Ease ease) {
    scale.startScale = glm::vec3(from);
    scale.targetScale = glm::vec3(to);
    scale.animationTime = time;
    scale.animationCurve = ease;
}

void Fades(ScreenMotion::FadePreset& fade, float from, float to, float time, engine::Ease ease) {
    fade.startAlpha = from;
    fade.targetAlpha = to;
    fade.animationTime = time;
    fade.animationCurve = ease;
}

// Turns on the scale part of the punch and leaves the preset's other parts at their defaults.
void Punches(ScreenMotion::PunchPreset& punch, glm::vec3 strength, float duration, int vibrato,
             float elasticity) {
    punch.isPunchScaleEnabled = true;
    punch.punchScaleSettings.strength = strength;
    punch.punchScaleSettings.duration = duration;
    punch.punchScaleSettings.vibrato = vibrato;
    punch.punchScaleSettings.elasticity = elasticity;
}
}  // namespace

ScreenMotion::ScreenMotion() {
    // The panel starts at 85% of its size, and OutBack carries it past 100% before it settles. The
    // fade takes 0.2 against 0.25 for the scale, so the panel is already opaque while it settles.
    Scales(panelPopIn, 0.85f, 1.0f, 0.25f, engine::Ease::OutBack);
    Fades(panelFadeIn, 0.0f, 1.0f, 0.2f, engine::Ease::OutQuad);
    // The shrink and the fade-out both take 0.15, so they end together.
    Scales(panelShrink, 1.0f, 0.9f, 0.15f, engine::Ease::InQuad);
    Fades(panelFadeOut, 1.0f, 0.0f, 0.15f, engine::Ease::InQuad);
    // A press squeezes a button and lets it spring back; a counter swells briefly.
    Punches(buttonPunch, glm::vec3(-0.12f, -0.12f, 0.0f), 0.25f, 6, 0.6f);
    Punches(counterPunch, glm::vec3(0.3f, 0.3f, 0.0f), 0.3f, 5, 0.5f);
    Fades(coverShow, 0.0f, 1.0f, 0.3f, engine::Ease::OutQuad);
    Fades(coverHide, 1.0f, 0.0f, 0.35f, engine::Ease::InOutQuad);
    loadingBarCurve = engine::Ease::OutCubic;
    // Each character rises into place as it fades in, after the panel's pop has begun.
    titleFadeIn.startAlpha = 0.0f;
    titleFadeIn.targetAlpha = 1.0f;
    titleFadeIn.delayTime = 0.1f;
    titleFadeIn.animationTime = 0.8f;
    titleFadeIn.animationTimeMovePercent = 50.0f;
    titleMoveIn.offset = {0.0f, -40.0f, 0.0f};
    // Delay, time and move percent repeat those of the fade, which keeps each character's rise in
    // step with its fade. Change them in pairs.
    titleMoveIn.delayTime = 0.1f;
    titleMoveIn.animationTime = 0.8f;
    titleMoveIn.animationTimeMovePercent = 50.0f;
    titleMoveIn.animationCurve = engine::Ease::OutBack;
}

// Built once and const, so neither Configure nor ResetStatics affects it.
const ScreenMotion& ScreenMotion::BuiltIn() {
    static const ScreenMotion builtIn;
    return builtIn;
}

// Any name is accepted; one without a record gets the built-in motion. The reference may point
// into the configured map, so it must not be kept across a Configure or ResetStatics call.
const ScreenMotion& ScreenMotion::Of(std::string_view screen) {
    const auto& screens = Configured();
    auto it = screens.find(screen);
    return it != screens.end() ? it->second : BuiltIn();
}

// Replaces the whole map rather than merging: a screen configured earlier but absent from the new
// map goes back to the built-in motion.
void ScreenMotion::Configure(std::map<std::string, ScreenMotion, std::less<>> screens) {
    Configured() = std::move(screens);
}

void ScreenMotion::ResetStatics() {
    Configured().clear();
}

// Sets all four presets together. Components already on the panel are kept and only get new
// settings.
void ScreenMotion::ApplyToPanel(engine::GameObject& panel) const {
    Ensure<OnEnableAnimations::OnEnableScaleAnimation>(panel).settings = panelPopIn;
    Ensure<OnEnableAnimations::OnEnableCanvasGroupFadeAnimation>(panel).settings = panelFadeIn;
    Ensure<OnDisableAnimations::OnDisableScaleAnimation>(panel).settings = panelShrink;
    Ensure<OnDisableAnimations::OnDisableCanvasGroupFadeAnimation>(panel).settings = panelFadeOut;
}

void ScreenMotion::Apply(engine::GameObject& root) const {
    // A popping panel is one with the four animations ShowHidePanel::Pop gives it.
    for (auto* popIn : root.GetComponentsInChildren<OnEnableAnimations::OnEnableScaleAnimation>(true)) {
        auto& object = popIn->gameObject();
        // All four must be present, so an object that only has a scale-in animation keeps its own
        // settings. It also means ApplyToPanel adds no component to the objects being walked here.
        if (object.GetComponent<OnEnableAnimations::OnEnableCanvasGroupFadeAnimation>() &&
            object.GetComponent<OnDisableAnimations::OnDisableScaleAnimation>() &&
            object.GetComponent<OnDisableAnimations::OnDisableCanvasGroupFadeAnimation>())
            ApplyToPanel(object);
    }
    for (auto* button : root.GetComponentsInChildren<engine::Button>(true))
        Ensure<PunchOnClick>(button->gameObject()).punch = buttonPunch;
    // Matches the exact object name. A listed name that no label's object carries is passed over
    // without an error.
    auto named = [](const std::vector<std::string>& names, const engine::GameObject& object) {
        return std::find(names.begin(), names.end(), object.name()) != names.end();
    };
    for (auto* label : root.GetComponentsInChildren<engine::Label>(true)) {
        auto& object = label->gameObject();
        // The two lists are checked separately, so a label named in both gets the punch and the
        // entrance.
        if (named(counters, object)) Ensure<PunchOnChange>(object).punch = counterPunch;
        if (named(titles, object)) {
            // Its own helper: the panel's helper plays those of its descendants.
            Ensure<Features::SimpleAnimation::SimpleAnimationOnEnableHelper>(object);
            Ensure<TextAddon::TextAnimatorHolder>(object);
            Ensure<TextAddon::OnEnableTextFadeAnimation>(object).settings = titleFadeIn;
            Ensure<TextAddon::OnEnableTextMoveAnimation>(object).settings = titleMoveIn;
        }
    }
}

}  // namespace catnook

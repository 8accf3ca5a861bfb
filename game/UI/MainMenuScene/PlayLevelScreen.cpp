/*
 * Builds the play panel as nested objects and gives PlayLevelUI the three it works on: the panel,
 * the level label and the button. Each level of the nesting has a motion of its own, so that none
 * overwrites another's scale: the panel pops, the pulse object loops, and the button is left for
 * the bounce.
 */
#include "game/UI/MainMenuScene/PlayLevelScreen.h"

#include "engine/object/GameObject.h"
#include "engine/tween/Ease.h"
#include "game/Scenes/UIElements.h"
#include "game/UI/MainMenuScene/MenuElements.h"
#include "game/UI/MainMenuScene/PlayLevelUI.h"
#include "game/UI/ShowHidePanel.h"
#include "game/UI/UINames.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationLoopHelper.h"
#include "kit/SimpleAnimation/CoreModule/Loop/LoopScaleAnimation.h"
#include "kit/Theme/Theme.h"

namespace catnook {

namespace {
using engine::GameObject;
using ui::Element;
using ui::Picture;
using E = MenuElements;
}  // namespace

void PlayLevelScreen::Build(GameObject& content) {
    const auto& theme = kit::Theme::Current();
    // The component sits on this outer object, which stays active while the panel inside it is
    // hidden.
    auto& object = Element(content, "playLevelUI", {0.5f, 0}, {0, 620}, {900, 520});
    auto& ui = object.AddComponent<PlayLevelUI>();
    auto& panel = Element(object, "content", {0.5f, 0.5f}, {0, 0}, {900, 520});
    ShowHidePanel::Pop(panel);
    ui.content = &panel;
    ui.levelText =
        &E::Text(panel, "levelText", {0, 150}, {800, 140}, theme.fonts().display, theme.palette().cocoa);
    // The button breathes while the panel is shown, inviting the tap; the reward bounce scales
    // the button itself, on top of this.
    panel.AddComponent<Features::SimpleAnimation::SimpleAnimationLoopHelper>();
    auto& pulse = Element(panel, "playButtonPulse", {0.5f, 0.5f}, {0, -90}, {620, 220});
    pulse.AddComponent<Features::SimpleAnimation::SimpleAnimationLoopHelper>();
    // Taken by reference: a copy would leave the component's own settings unchanged.
    auto& breathe =
        pulse.AddComponent<Features::SimpleAnimation::CoreModule::LoopAnimations::LoopScaleAnimation>()
            .settings;
    breathe.startScale = glm::vec3(1.0f);
    breathe.targetScale = glm::vec3(1.06f);
    // The time is for one way, so with Yoyo a full breath takes 1.4 seconds.
    breathe.animationTime = 0.7f;
    breathe.animationCurve = engine::Ease::InOutSine;
    breathe.loopType = engine::LoopType::Yoyo;
    // Scales of parent and child multiply: a bounce at 1.1 while the pulse is at 1.06 shows the
    // button at about 1.17.
    ui.playLevelButton = &E::ColouredButton(pulse, UINames::kPlayLevelButton, "Play", {0, 0}, {620, 220},
                                            theme.palette().coral, theme.fonts().display);
}

}  // namespace catnook

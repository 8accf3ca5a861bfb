/*
 * Gives an element the helpers for animated showing and hiding, and for panels the built-in pop as
 * well.
 */
#include "game/UI/ShowHidePanel.h"

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/UI/Motion/ScreenMotion.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationOnDisableHelper.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationOnEnableHelper.h"

namespace catnook {

// Adds both helpers without looking for existing ones. Pop calls this itself, so an element should
// go through Make or Pop once, not both.
void ShowHidePanel::Make(engine::GameObject& element) {
    element.AddComponent<Features::SimpleAnimation::SimpleAnimationOnEnableHelper>();
    element.AddComponent<Features::SimpleAnimation::SimpleAnimationOnDisableHelper>();
}

void ShowHidePanel::Pop(engine::GameObject& element) {
    Make(element);
    // A group already there is kept with its settings.
    if (element.GetComponent<engine::CanvasGroup>() == nullptr) element.AddComponent<engine::CanvasGroup>();
    // The screen's own motion replaces this when its builder applies it.
    ScreenMotion::BuiltIn().ApplyToPanel(element);
}

}  // namespace catnook

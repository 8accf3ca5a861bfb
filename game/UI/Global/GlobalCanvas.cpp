/*
 * Finds the overlay components among its children and hands them out through accessors; Construct
 * has to run before Initialize, which would otherwise find no tutorial overlay to set up.
 */
#include "game/UI/Global/GlobalCanvas.h"

#include "engine/object/GameObject.h"
#include "game/UI/Global/Floating/FloatingUI.h"
#include "game/UI/Global/MaskUI.h"
#include "game/UI/Global/TransitionUI.h"
#include "game/UI/Global/TutorialUI.h"

namespace catnook {

void GlobalCanvas::Construct() {
    transitionUI = GetComponentInChildren<catnook::TransitionUI>(true);
    tutorialUI = GetComponentInChildren<catnook::TutorialUI>(true);
    floatingUI = GetComponentInChildren<catnook::FloatingUI>(true);
    maskUI = GetComponentInChildren<catnook::MaskUI>(true);
}

void GlobalCanvas::Initialize() {
    if (tutorialUI) tutorialUI->Initialize();
}

}  // namespace catnook

/*
 * Finds the loading bar below the canvas and keeps the pointer that LoadingUI() hands out.
 */
#include "game/UI/BootSceneUI/BootSceneCanvas.h"

#include "engine/object/GameObject.h"
#include "game/UI/BootSceneUI/LoadingUI.h"

namespace catnook {

void BootSceneCanvas::Construct() {
    loadingUI = GetComponentInChildren<catnook::LoadingUI>(true);
}

}  // namespace catnook

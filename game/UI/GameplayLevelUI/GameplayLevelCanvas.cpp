/*
 * Marks the canvas initialized and sets up the widgets that Construct found.
 */
#include "game/UI/GameplayLevelUI/GameplayLevelCanvas.h"

namespace catnook {

void GameplayLevelCanvas::Initialize() {
    initialized = true;
    InitializeWidgets();
}

}  // namespace catnook

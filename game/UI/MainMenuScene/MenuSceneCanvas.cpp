#include "game/UI/MainMenuScene/MenuSceneCanvas.h"

namespace catnook {

void MenuSceneCanvas::Construct() {}

void MenuSceneCanvas::Initialize() {
    initialized = true;
}

}  // namespace catnook

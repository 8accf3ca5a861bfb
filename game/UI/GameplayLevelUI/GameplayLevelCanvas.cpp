#include "game/UI/GameplayLevelUI/GameplayLevelCanvas.h"

namespace catnook {

void GameplayLevelCanvas::Construct() {}

void GameplayLevelCanvas::Initialize() {
    initialized = true;
}

}  // namespace catnook

#include "game/UI/GameplayLevelUI/GameplayLevelCanvas.h"

#include "engine/object/GameObject.h"
#include "game/UI/LevelCanvasVariableHolder.h"

namespace catnook {

LevelCanvasVariableHolder* GameplayLevelCanvas::Variables() {
    if (!levelCanvasVariableHolder) levelCanvasVariableHolder = GetComponent<LevelCanvasVariableHolder>();
    return levelCanvasVariableHolder;
}

void GameplayLevelCanvas::Construct() {}

void GameplayLevelCanvas::Initialize() {
    initialized = true;
}

}  // namespace catnook

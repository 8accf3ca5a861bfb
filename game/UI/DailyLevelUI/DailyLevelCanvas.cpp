#include "game/UI/DailyLevelUI/DailyLevelCanvas.h"

#include "engine/object/GameObject.h"
#include "game/UI/LevelCanvasVariableHolder.h"

namespace catnook {

LevelCanvasVariableHolder* DailyLevelCanvas::Variables() {
    if (!levelCanvasVariableHolder) levelCanvasVariableHolder = GetComponent<LevelCanvasVariableHolder>();
    return levelCanvasVariableHolder;
}

void DailyLevelCanvas::Construct(GlobalCanvas* globalCanvas) {
    this->globalCanvas = globalCanvas;
}

void DailyLevelCanvas::Initialize() {
    initialized = true;
}

}  // namespace catnook

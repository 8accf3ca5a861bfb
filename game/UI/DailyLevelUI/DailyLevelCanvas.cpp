#include "game/UI/DailyLevelUI/DailyLevelCanvas.h"

namespace catnook {

void DailyLevelCanvas::Construct(GlobalCanvas* globalCanvas) {
    this->globalCanvas = globalCanvas;
    FindWidgets();
}

void DailyLevelCanvas::Initialize() {
    initialized = true;
    InitializeWidgets();
}

}  // namespace catnook

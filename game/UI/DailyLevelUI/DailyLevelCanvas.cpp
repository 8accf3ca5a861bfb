#include "game/UI/DailyLevelUI/DailyLevelCanvas.h"

namespace catnook {

void DailyLevelCanvas::Construct(GlobalCanvas* globalCanvas) {
    this->globalCanvas = globalCanvas;
}

void DailyLevelCanvas::Initialize() {
    initialized = true;
}

}  // namespace catnook

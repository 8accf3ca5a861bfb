#pragma once
// The daily level's canvas: its heads-up elements and end screens. (The timer and the time-out
// screen arrive with the daily puzzle.)

#include "game/UI/LevelCanvasBase.h"

namespace catnook {

class GlobalCanvas;

class DailyLevelCanvas : public LevelCanvasBase {
public:
    void Construct(GlobalCanvas* globalCanvas);
    void Initialize() override;

private:
    GlobalCanvas* globalCanvas = nullptr;
};

}  // namespace catnook

#pragma once
// The daily level's canvas: the level's heads-up elements and end screens, plus the time label
// and the time-out screen.

#include "game/UI/LevelCanvasBase.h"

namespace catnook {

class GlobalCanvas;
class LevelTimeUI;
class TimeFailUI;

class DailyLevelCanvas : public LevelCanvasBase {
public:
    void Construct(GlobalCanvas* globalCanvas);
    void Initialize() override;

    catnook::TimeFailUI* TimeFailUI() const { return timeFailUI; }
    catnook::LevelTimeUI* TimeUI() const { return timeUI; }

private:
    GlobalCanvas* globalCanvas = nullptr;
    catnook::TimeFailUI* timeFailUI = nullptr;
    catnook::LevelTimeUI* timeUI = nullptr;
};

}  // namespace catnook

#pragma once
// The signals a level scope fires once all its services are initialised, each carrying one
// service to long-lived listeners (tutorials, the tutorial overlay). Plain records, kept
// together because each is a single read-only link.

namespace catnook {

class DailyLevelCanvas;
class FindManager;
class GameplayLevelCanvas;
class ICameraController;
class LevelHintManager;

struct LevelHintManagerSignal {
    catnook::LevelHintManager* const LevelHintManager;
};
struct CameraControllerSignal {
    catnook::ICameraController* const CameraController;
};
struct FindManagerSignal {
    catnook::FindManager* const FindManager;
};
struct GameplayLevelCanvasSignal {
    catnook::GameplayLevelCanvas* const Canvas;
};
struct DailyLevelCanvasSignal {
    catnook::DailyLevelCanvas* const Canvas;
};

}  // namespace catnook

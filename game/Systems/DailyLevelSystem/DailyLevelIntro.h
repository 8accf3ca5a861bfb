#pragma once
// The daily level's opening: the campaign intro's zoom, then a 3-2-1 count over a dimmed screen
// with only the digit lit, then the level starts.

#include <string>

#include "game/Systems/LevelsSystem/GameplayLevelIntro.h"

namespace catnook {

class GlobalCanvas;

class DailyLevelIntro : public GameplayLevelIntro {
public:
    // The floating text the digits are shown with.
    std::string customCounterFloatingViewPrefab = "CounterFloatingView";

    void Construct(ILevelSceneController* levelController, ILevelCanvas* levelCanvas,
                   ICameraController* cameraController, GlobalCanvas* globalCanvas);

protected:
    engine::Routine<> IntroRoutine() override;

private:
    GlobalCanvas* globalCanvas = nullptr;
};

}  // namespace catnook

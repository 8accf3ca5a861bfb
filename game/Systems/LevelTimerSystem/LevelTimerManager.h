#pragma once
// The daily level's countdown.
// (Its behaviour arrives with the level and menu issues; the scope wires it in place now.)

#include "engine/object/Component.h"

namespace catnook {

class ILevelSceneController;

class LevelTimerManager : public engine::Component {
public:
    void Construct(ILevelSceneController* levelController);
    void Initialize();
    // Set once the scope's installer initialised it.
    bool initialized = false;

private:
    ILevelSceneController* levelController = nullptr;
};

}  // namespace catnook

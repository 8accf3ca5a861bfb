#pragma once
// The canvas of a level scene (gameplay or daily), as the level's services see it.

#include "game/UI/ICanvas.h"

namespace catnook {

class LevelCanvasVariableHolder;

class ILevelCanvas : public ICanvas {
public:
    // The canvas's places that other services read.
    virtual LevelCanvasVariableHolder* Variables() = 0;
};

}  // namespace catnook

#pragma once
// The campaign level's canvas: its heads-up elements and end screens.

#include "game/UI/LevelCanvasBase.h"

namespace catnook {

class GameplayLevelCanvas : public LevelCanvasBase {
public:
    void Construct() { FindWidgets(); }
    void Initialize() override;
};

}  // namespace catnook

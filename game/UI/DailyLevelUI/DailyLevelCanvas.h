#pragma once
// The daily level's HUD and end screens.
// (Its behaviour arrives with the level and menu issues; the scope wires it in place now.)

#include "engine/object/Component.h"
#include "game/UI/ILevelCanvas.h"

namespace catnook {

class GlobalCanvas;

class DailyLevelCanvas : public engine::Component, public ILevelCanvas {
public:
    void Construct(GlobalCanvas* globalCanvas);
    void Initialize() override;
    // Set once the scope's installer initialised it.
    bool initialized = false;
    LevelCanvasVariableHolder* Variables() override;
    void SetInteractable(bool isInteractable) override { interactable = isInteractable; }
    bool interactable = true;

private:
    LevelCanvasVariableHolder* levelCanvasVariableHolder = nullptr;
    GlobalCanvas* globalCanvas = nullptr;
};

}  // namespace catnook

#pragma once
// The menu's screens.
// (Its behaviour arrives with the level and menu issues; the scope wires it in place now.)

#include "engine/object/Component.h"
#include "game/UI/ICanvas.h"

namespace catnook {

class MenuSceneCanvas : public engine::Component, public ICanvas {
public:
    void Construct();
    void Initialize() override;
    // Set once the scope's installer initialised it.
    bool initialized = false;
    // (The menu's screens and their show and hide arrive with the menu.)
    void SetInteractable(bool) override {}
    void ShowAllUI() override {}
    void HideAllUI() override {}
    void HideImmediatelyAllUI() override {}
};

}  // namespace catnook

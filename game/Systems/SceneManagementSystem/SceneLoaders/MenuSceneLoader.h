#pragma once
// Plays the menu's entrance for how it was entered, and leaves for levels.
// (Its behaviour arrives with the level and menu issues; the scope wires it in place now.)

#include "engine/object/Component.h"

namespace catnook {

class GlobalCanvas;
class LocalSceneManager;
class MainMenuLoadingContext;
class MenuSceneCanvas;
class ProggressionManager;

class MenuSceneLoader : public engine::Component {
public:
    void Construct(MainMenuLoadingContext* mainMenuLoadingContext, GlobalCanvas* globalCanvas,
                   MenuSceneCanvas* menuSceneCanvas, LocalSceneManager* localSceneManager,
                   ProggressionManager* proggressionManager);
    void Initialize();
    // Set once the scope's installer initialised it.
    bool initialized = false;

private:
    MainMenuLoadingContext* mainMenuLoadingContext = nullptr;
    GlobalCanvas* globalCanvas = nullptr;
    MenuSceneCanvas* menuSceneCanvas = nullptr;
    LocalSceneManager* localSceneManager = nullptr;
    ProggressionManager* proggressionManager = nullptr;
};

}  // namespace catnook

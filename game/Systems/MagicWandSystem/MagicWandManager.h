#pragma once
// Offers the magic wand on its countdown.
// (Its behaviour arrives with the level and menu issues; the scope wires it in place now.)

#include "engine/object/Component.h"

namespace catnook {

class AdsManager;
class FindManager;
struct GameplayLevelContainer;
class ICameraController;
class ILevelCanvas;
class ProggressionManager;

class MagicWandManager : public engine::Component {
public:
    void Construct(ILevelCanvas* levelCanvas, ICameraController* cameraController, FindManager* findManager,
                   GameplayLevelContainer* gameplayLevelContainer, ProggressionManager* proggressionManager,
                   AdsManager* adsManager);
    void Initialize();
    // Set once the scope's installer initialised it.
    bool initialized = false;

private:
    ILevelCanvas* levelCanvas = nullptr;
    ICameraController* cameraController = nullptr;
    FindManager* findManager = nullptr;
    GameplayLevelContainer* gameplayLevelContainer = nullptr;
    ProggressionManager* proggressionManager = nullptr;
    AdsManager* adsManager = nullptr;
};

}  // namespace catnook

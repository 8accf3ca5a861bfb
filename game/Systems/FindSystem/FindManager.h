#pragma once
// The level's find points and tap processing.
// (Its behaviour arrives with the level and menu issues; the scope wires it in place now.)

#include "engine/object/Component.h"

namespace catnook {

class AdsManager;
class ICameraController;
class ILevelSceneController;
class SLS;

class FindManager : public engine::Component {
public:
    void Construct(ILevelSceneController* levelController, ICameraController* cameraController, SLS* sls,
                   AdsManager* adsManager);
    void Initialize();
    // Set once the scope's installer initialised it.
    bool initialized = false;

private:
    ILevelSceneController* levelController = nullptr;
    ICameraController* cameraController = nullptr;
    SLS* sls = nullptr;
    AdsManager* adsManager = nullptr;
};

}  // namespace catnook

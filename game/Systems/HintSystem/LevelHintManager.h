#pragma once
// Spends hints in a level: glide to an unfound cat and outline it.
// (Its behaviour arrives with the level and menu issues; the scope wires it in place now.)

#include "engine/object/Component.h"

namespace catnook {

class AdsManager;
class FindManager;
class HintGlobalData;
class ICameraController;
class ILevelCanvas;

class LevelHintManager : public engine::Component {
public:
    void Construct(HintGlobalData* hintGlobalData, FindManager* findManager,
                   ICameraController* cameraController, ILevelCanvas* levelCanvas, AdsManager* adsManager);

private:
    HintGlobalData* hintGlobalData = nullptr;
    FindManager* findManager = nullptr;
    ICameraController* cameraController = nullptr;
    ILevelCanvas* levelCanvas = nullptr;
    AdsManager* adsManager = nullptr;
};

}  // namespace catnook

#pragma once
// Lives and misses of the level being played.
// (Its behaviour arrives with the level and menu issues; the scope wires it in place now.)

#include "engine/object/Component.h"

namespace catnook {

class FindManager;
class ILevelSceneController;
class SLS;

class LevelLifeManager : public engine::Component {
public:
    void Construct(ILevelSceneController* levelController, FindManager* findManager, SLS* sls);
    void Initialize();
    // Set once the scope's installer initialised it.
    bool initialized = false;

private:
    ILevelSceneController* levelController = nullptr;
    FindManager* findManager = nullptr;
    SLS* sls = nullptr;
};

}  // namespace catnook

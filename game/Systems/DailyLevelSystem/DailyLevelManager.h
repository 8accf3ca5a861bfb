#pragma once
// The daily puzzle's availability and reward.
// (Its behaviour arrives with the level and menu issues; the scope wires it in place now.)

#include "engine/object/Component.h"

namespace catnook {

class MainMenuLoadingContext;
class MenuSceneLoader;
class ProggressionManager;
class SLS;

class DailyLevelManager : public engine::Component {
public:
    void Construct(MenuSceneLoader* menuSceneLoader, ProggressionManager* proggressionManager,
                   MainMenuLoadingContext* mainMenuLoadingContext, SLS* sls);
    void Initialize();
    // Set once the scope's installer initialised it.
    bool initialized = false;

private:
    MenuSceneLoader* menuSceneLoader = nullptr;
    ProggressionManager* proggressionManager = nullptr;
    MainMenuLoadingContext* mainMenuLoadingContext = nullptr;
    SLS* sls = nullptr;
};

}  // namespace catnook

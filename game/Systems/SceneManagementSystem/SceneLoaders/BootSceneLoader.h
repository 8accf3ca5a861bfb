#pragma once
// The boot scene's one load: the menu behind the loading bar, or, on a first run, the
// first-level tutorial, which loads the first level itself.

#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "game/Systems/SceneManagementSystem/SceneData.h"

namespace catnook {

class BootSceneCanvas;
class LocalSceneManager;
class MainMenuLoadingContext;
class TutorialManager;

class BootSceneLoader : public engine::Component {
public:
    SceneData mainMenuData;

    void Construct(TutorialManager* tutorialManager, MainMenuLoadingContext* mainMenuLoadingContext,
                   BootSceneCanvas* bootSceneCanvas, LocalSceneManager* localSceneManager);
    void LoadMenuScene();
    engine::Routine<> LoadSceneRoutine(SceneData sceneData);

private:
    TutorialManager* tutorialManager = nullptr;
    MainMenuLoadingContext* mainMenuLoadingContext = nullptr;
    BootSceneCanvas* bootSceneCanvas = nullptr;
    LocalSceneManager* localSceneManager = nullptr;
    bool isSceneLoaded = false;
};

}  // namespace catnook

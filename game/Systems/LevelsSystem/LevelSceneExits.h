#pragma once
// The ways out of a level scene that both level controllers take, behind the transition cover:
// home to the menu, and the same level again from the start.

#include "game/Systems/SceneManagementSystem/SceneData.h"

namespace catnook {

class GlobalCanvas;
class LocalSceneManager;
class MainMenuLoadingContext;

class LevelSceneExits {
public:
    // Covers the screen, then loads the menu for its plain entrance and uncovers it once loaded.
    static void Home(GlobalCanvas* globalCanvas, MainMenuLoadingContext* mainMenuLoadingContext,
                     LocalSceneManager* localSceneManager, const SceneData& menu);
    // Reloads the level scene under the cover.
    static void Reload(GlobalCanvas* globalCanvas, LocalSceneManager* localSceneManager);
};

}  // namespace catnook

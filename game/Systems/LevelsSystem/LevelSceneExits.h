#pragma once
// The ways out of a level scene that both level controllers take, each behind the transition
// cover: the change starts once the screen is covered, and the cover goes once the next scene is in.

#include <functional>

#include "game/Systems/SceneManagementSystem/SceneData.h"

namespace catnook {

class GlobalCanvas;
class LocalSceneManager;
class MainMenuLoadingContext;

class LevelSceneExits {
public:
    // Runs `change` once the cover is up; `change` calls the function it is given when the next
    // scene is in. Without a cover the change runs at once.
    static void Behind(GlobalCanvas* globalCanvas, std::function<void(std::function<void()>)> change);
    // The menu for its plain entrance.
    static void Home(GlobalCanvas* globalCanvas, MainMenuLoadingContext* mainMenuLoadingContext,
                     LocalSceneManager* localSceneManager, const SceneData& menu);
    // The menu, entered as the loading context already says (a win's return flow).
    static void ToMenu(GlobalCanvas* globalCanvas, LocalSceneManager* localSceneManager, const SceneData& menu);
    // The same level again from the start.
    static void Reload(GlobalCanvas* globalCanvas, LocalSceneManager* localSceneManager);
};

}  // namespace catnook

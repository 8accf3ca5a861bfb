#pragma once
// The ways out of a level scene, each a scene change behind the transition cover: to the menu
// (after a win, or home) and the same level again from the start.

#include <functional>

#include "game/Systems/SceneManagementSystem/MainMenuLoadingContext.h"
#include "game/Systems/SceneManagementSystem/SceneData.h"

namespace catnook {

class GlobalCanvas;
class LocalSceneManager;

class LevelSceneExits {
public:
    // Runs `load` once the cover is full (at once without one); `load` calls the function it is
    // given when the next scene is in, which uncovers it.
    static void LoadBehindCover(GlobalCanvas* globalCanvas, std::function<void(std::function<void()>)> load);
    // The menu, entered as `from` says.
    static void Menu(GlobalCanvas* globalCanvas, MainMenuLoadingContext* mainMenuLoadingContext,
                     LocalSceneManager* localSceneManager, const SceneData& menu, MenuLoadFromType from);
    static void Reload(GlobalCanvas* globalCanvas, LocalSceneManager* localSceneManager);
};

}  // namespace catnook

#pragma once
// The one place that loads scenes; remembers the last scene it loaded so a level can be
// restarted without knowing its own name. Lives in the project scope, so a load's callback
// still runs after the scene that asked for it is gone.

#include <functional>
#include <memory>

#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"
#include "game/Systems/SceneManagementSystem/SceneData.h"

namespace catnook {

class LocalSceneManager : public engine::Component {
public:
    SceneData menuScene;
    SceneData lastLoadedScene;

    const SceneData& MenuScene() const { return menuScene; }
    const SceneData& CurrentScene() const { return lastLoadedScene; }
    void SetCurrentScene(const SceneData& scene) { lastLoadedScene = scene; }

    // Records the scene and asks the engine to load it (applied at the next frame).
    void LoadScene(const SceneData& scene, engine::LoadSceneMode mode);
    // Records the scene, starts an asynchronous load and calls callback (when given) once the
    // operation reports done.
    std::shared_ptr<engine::AsyncOperation> LoadSceneAsync(const SceneData& scene, engine::LoadSceneMode mode,
                                                           std::function<void()> callback = {});
    void UnloadScene(const SceneData& scene);
    // Loads the last loaded scene again, in single mode.
    std::shared_ptr<engine::AsyncOperation> ReloadScene(std::function<void()> callback = {});

private:
    engine::Routine<> WaitForLoad(std::shared_ptr<engine::AsyncOperation> operation,
                                std::function<void()> callback);
};

}  // namespace catnook

/*
 * Passes scene names to the engine's scene manager and records each scene before its load begins,
 * so CurrentScene names the new scene while it is still loading. An asynchronous load also starts
 * a routine on this component that waits for the operation and then runs the callback. Unloading
 * leaves the recorded scene as it is.
 */
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"

#include "engine/core/Engine.h"

namespace catnook {

void LocalSceneManager::LoadScene(const SceneData& scene, engine::LoadSceneMode mode) {
    SetCurrentScene(scene);
    engine::Engine::Current().scenes().LoadScene(scene.sceneName, mode);
}

std::shared_ptr<engine::AsyncOperation> LocalSceneManager::LoadSceneAsync(const SceneData& scene,
                                                                          engine::LoadSceneMode mode,
                                                                          std::function<void()> callback) {
    SetCurrentScene(scene);
    auto operation = engine::Engine::Current().scenes().LoadSceneAsync(scene.sceneName, mode);
    StartRoutine(WaitForLoad(operation, std::move(callback)));
    return operation;
}

void LocalSceneManager::UnloadScene(const SceneData& scene) {
    engine::Engine::Current().scenes().UnloadScene(scene.sceneName);
}

std::shared_ptr<engine::AsyncOperation> LocalSceneManager::ReloadScene(std::function<void()> callback) {
    // Copied because LoadSceneAsync takes a reference and assigns it to lastLoadedScene, the very
    // member being read.
    SceneData scene = lastLoadedScene;
    return LoadSceneAsync(scene, engine::LoadSceneMode::Single, std::move(callback));
}

// Parameters are taken by value so the operation and callback live in the routine after
// LoadSceneAsync returns.
engine::Routine<> LocalSceneManager::WaitForLoad(std::shared_ptr<engine::AsyncOperation> operation,
                                               std::function<void()> callback) {
    auto done = [operation] { return operation->isDone(); };
    co_await engine::WaitUntil(done);
    if (callback) callback();
}

}  // namespace catnook

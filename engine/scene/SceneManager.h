#pragma once
// Loads, activates and unloads scenes. Loads are applied at the start of a frame (never in the
// middle of one), single mode replacing every loaded scene but the persistent one.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"

namespace engine {

enum class LoadSceneMode { Single = 0, Additive = 1 };

class SceneManager {
public:
    explicit SceneManager(SceneRegistry& registry);
    ~SceneManager();

    // Loads at the start of the next frame.
    void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Starts preparing now; the scene activates at a frame start once prepared and allowed.
    // An unknown name logs an error and gives a failed operation that is already done.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads a loaded scene at the start of the next frame.
    void UnloadScene(const std::string& name);

    Scene* GetActiveScene() const;
    Scene* GetSceneByName(const std::string& name) const;
    std::vector<Scene*> loadedScenes() const;
    // Objects marked to survive scene loads live here.
    Scene& persistentScene() { return persistent_; }
    // Where new root objects go: the scene being built, else the active scene, else persistent.
    Scene& sceneForNewObjects();

    // Raised after a scene was built and activated.
    Sink<Scene&, LoadSceneMode> sceneLoaded{sceneLoaded_};

    // Run preparation steps on worker threads (true) or on the main thread when the load is
    // processed (false: deterministic, for tests).
    void SetThreadedPreparation(bool threaded) { threaded_ = threaded; }

    // Engine side: applies what is due at the start of a frame.
    void ProcessLoads();
    // Destroys everything, persistent scene included (engine shutdown).
    void DestroyAll();

private:
    Event<Scene&, LoadSceneMode> sceneLoaded_;

    void StartPreparation(AsyncOperation& op, const SceneBuilder& builder);
    void Activate(AsyncOperation& op, const SceneBuilder& builder);

    SceneRegistry& registry_;
    Scene persistent_{"DontDestroyOnLoad"};
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    std::deque<std::shared_ptr<AsyncOperation>> queue_;
    std::vector<std::string> unloads_;
    bool threaded_ = true;
};

}  // namespace engine

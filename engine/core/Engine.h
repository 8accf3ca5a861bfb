#pragma once
// The engine instance: owns the scenes, the frame loop's component lists, routines, tweens and
// the project container, and runs one frame per Step in a fixed order:
//   clocks -> scene loads -> input (reported, then latched) -> Start -> Update -> routines -> tweens -> audio
//   -> delayed despawns
//   -> LateUpdate -> deferred destroys -> (the backend renders)
// One engine exists at a time; Current() is the one alive.

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Event.h"
#include "engine/di/Container.h"
#include "engine/object/Ref.h"
#include "engine/pool/ObjectPool.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

class Component;
class GameObject;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine alive now; throws when there is none.
    static Engine& Current();
    static bool Exists() { return current_ != nullptr; }

    // Runs one frame that took dt real seconds.
    void Step(float dt);

    SceneRegistry& registry() { return registry_; }
    SceneManager& scenes() { return *scenes_; }
    Resources& resources() { return resources_; }
    RoutineScheduler& routines() { return routines_; }
    TweenRunner& tweens() { return tweens_; }
    ObjectPool& pool() { return pool_; }
    // The mixer every AudioSource plays through, and the device it is heard on: the null device
    // unless one is set (null puts it back).
    AudioMixer& mixer() { return mixer_; }
    void SetAudioDevice(std::unique_ptr<AudioDevice> device) {
        audioDevice_ = device ? std::move(device) : std::make_unique<NullAudioDevice>();
    }
    // The root scope of the service container: project services are bound here.
    Container& projectContainer() { return projectContainer_; }

    // Raised after the clocks advance and before Start/Update: the backend reports input here, and
    // it is latched for the frame right after.
    Sink<> onInput() { return onInput_.sink(); }

    // Frame-loop bookkeeping for GameObject and Component.
    void RegisterActive(Component& c);
    void UnregisterActive(Component& c);
    void QueueDestroy(GameObject& o);
    void QueueDestroy(Component& c);
    std::size_t activeComponentCount() const { return activeCount_; }

private:
    friend class ProcessState;  // clears what a test's engine left behind
    void RunStarts();
    void RunUpdates(bool late);
    void ProcessDestroys();

    static inline Engine* current_ = nullptr;

    SceneRegistry registry_;
    Resources resources_;
    AudioMixer mixer_;
    std::unique_ptr<AudioDevice> audioDevice_ =
        std::make_unique<NullAudioDevice>();  // destroyed before the mixer it feeds
    Container projectContainer_;
    RoutineScheduler routines_;
    TweenRunner tweens_;
    TweenRunner* previousTweens_ = nullptr;
    ObjectPool pool_;
    std::unique_ptr<SceneManager> scenes_;
    Event<> onInput_;

    std::vector<Component*> active_;
    std::vector<Component*> pendingStart_;
    std::size_t activeCount_ = 0;
    bool activeDirty_ = false;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
};

// Calls a hook, logging (at exception level) instead of letting an exception escape the frame.
void SafeHook(Component& c, void (*call)(Component&), const char* hookName);

}  // namespace engine

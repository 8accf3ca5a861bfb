/*
 * Queues scene loads and unloads and carries them out in ProcessLoads, unloads first. A load is
 * prepared, on a worker thread when threaded_ is set, and then activated: its objects are built,
 * their hierarchies activated and the scene announced. The AsyncOperation carries progress, the
 * future and the payload from one stage to the next.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <future>

#include "engine/core/Log.h"
#include "engine/object/Activation.h"
#include "engine/time/Time.h"

namespace engine {

SceneManager::SceneManager(SceneRegistry& registry) : registry_(registry) {}

SceneManager::~SceneManager() {
    DestroyAll();
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    // The scene is not there yet on return; the queue keeps the operation that is dropped here.
    LoadSceneAsync(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = name;
    op->mode_ = static_cast<int>(mode);
    op->requestFrame_ = Time::frameCount();
    const SceneBuilder* builder = registry_.Find(name);
    // An unknown name never enters the queue, and ProcessLoads relies on that when it uses the
    // builder unchecked.
    if (!builder) {
        Log::Format(LogLevel::Error, "Scene '{}' couldn't be loaded: no scene of that name is registered",
                    name);
        op->failed_ = true;
        op->done_ = true;
        op->progress_ = 1;
        return op;
    }
    // A threaded preparation overlaps with the loads ahead of it; otherwise it starts when the
    // operation reaches the front of the queue.
    if (threaded_) StartPreparation(*op, *builder);
    queue_.push_back(op);
    return op;
}

void SceneManager::UnloadScene(const std::string& name) {
    unloads_.push_back(name);
}

Scene* SceneManager::GetActiveScene() const {
    return active_;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (auto& s : scenes_)
        if (s->name() == name) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::loadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    return out;
}

Scene& SceneManager::sceneForNewObjects() {
    // The scene being built comes first, so an additive scene gets its own objects while another
    // scene is active.
    if (building_) return *building_;
    if (active_) return *active_;
    return persistent_;
}

void SceneManager::StartPreparation(AsyncOperation& op, const SceneBuilder& builder) {
    op.started_ = true;
    if (!builder.prepare) {
        op.prepared_ = true;
        return;
    }
    AsyncOperation* raw = &op;
    // Maps the reported 0 to 1 onto 0 to 0.9: 0.5 gives 0.45, and 2 is clamped to give 0.9. The
    // worker may call this, hence the atomic progress.
    auto report = [raw](float p) { raw->progress_ = 0.9f * std::clamp(p, 0.0f, 1.0f); };
    if (threaded_) {
        // The operation outlives the worker: the queue holds it until the future is consumed.
        op.future_ =
            std::async(std::launch::async, [prepare = builder.prepare, report] { return prepare(report); });
    } else {
        // Through a task, so a failure is caught and reported as a worker's is.
        std::packaged_task<std::any()> task([&builder, &report] { return builder.prepare(report); });
        // The task runs before this returns, so ProcessLoads finds the future ready in the same
        // pass.
        op.future_ = task.get_future();
        task();
    }
}

void SceneManager::ProcessLoads() {
    // The list is taken out first; an unload requested by a hook during this loop waits for the
    // next call.
    for (auto& name : std::exchange(unloads_, {})) {
        auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s->name() == name; });
        if (it == scenes_.end()) {
            Log::Format(LogLevel::Warning, "Scene '{}' is not loaded; nothing to unload", name);
            continue;
        }
        (*it)->DestroyAll();
        if (active_ == it->get()) active_ = nullptr;
        scenes_.erase(it);
        // The oldest scene left takes over: with A, B and C loaded, unloading an active A makes B
        // active.
        if (!active_ && !scenes_.empty()) active_ = scenes_.front().get();
    }

    // Loads complete in request order; one held back holds back those behind it.
    while (!queue_.empty()) {
        auto op = queue_.front();
        // This also ends the loop when a sceneLoaded listener requests another load: that one
        // waits for a later frame.
        if (op->requestFrame_ >= Time::frameCount()) return;  // at least one frame per load
        const SceneBuilder* builder = registry_.Find(op->sceneName_);
        if (!op->started_) StartPreparation(*op, *builder);
        // A zero wait only polls, so a slow worker doesn't block the frame.
        if (!op->prepared_ && op->future_.valid() &&
            op->future_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            try {
                // Rethrows here whatever the preparation threw.
                op->payload_ = op->future_.get();
                op->prepared_ = true;
            } catch (const std::exception& e) {
                Log::Format(LogLevel::Exception, "Scene '{}' failed to prepare: {}", op->sceneName_,
                            e.what());
                op->failed_ = true;
                op->done_ = true;
                op->progress_ = 1;
                queue_.pop_front();
                continue;
            }
        }
        if (!op->prepared_) return;
        op->progress_ = 0.9f;
        // A held operation stays in front with prepared_ set, so later calls come straight back to
        // this check.
        if (!op->allowSceneActivation) return;
        queue_.pop_front();
        Activate(*op, *builder);
    }
}

void SceneManager::Activate(AsyncOperation& op, const SceneBuilder& builder) {
    const auto mode = static_cast<LoadSceneMode>(op.mode_);
    if (mode == LoadSceneMode::Single) {
        // Objects in all scenes are destroyed before any scene is freed. The persistent scene is
        // not in this list and survives.
        for (auto& s : scenes_) s->DestroyAll();
        scenes_.clear();
        active_ = nullptr;
    }
    scenes_.push_back(std::make_unique<Scene>(op.sceneName_));
    Scene& scene = *scenes_.back();
    if (mode == LoadSceneMode::Single || !active_) active_ = &scene;
    {
        HookSuspension hold;
        building_ = &scene;
        // After a throw the scene keeps the objects made so far and is still activated and
        // announced; catching it here also lets building_ be cleared.
        try {
            builder.build(scene, op.payload_);
        } catch (const std::exception& e) {
            Log::Format(LogLevel::Exception, "Scene '{}' failed to build: {}", op.sceneName_, e.what());
        }
        building_ = nullptr;
    }
    op.payload_.reset();
    auto roots = scene.GetRootGameObjects();
    ActivateHierarchies(roots);
    op.progress_ = 1;
    // Set before the event, so listeners see the operation as done.
    op.done_ = true;
    sceneLoaded_.Invoke(scene, mode);
}

void SceneManager::DestroyAll() {
    for (auto& s : scenes_) s->DestroyAll();
    // Unlike a Single load, this empties the persistent scene too, after the others.
    persistent_.DestroyAll();
    scenes_.clear();
    active_ = nullptr;
}

}  // namespace engine

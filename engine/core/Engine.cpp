/*
 * Drives the frame and keeps the component lists it walks. Components enter through
 * RegisterActive, get Start from pendingStart_ and then Update and LateUpdate from active_.
 * UnregisterActive only blanks their slots, which RunUpdates closes up after the late pass.
 * Destroys are queued and carried out at the end of Step, outside those loops. Start, Update and
 * LateUpdate run through SafeHook, so one component's exception does not stop the frame.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/HookCaller.h"
#include "engine/time/Time.h"

namespace engine {

void SafeHook(Component& c, void (*call)(Component&), const char* hookName) {
    try {
        call(c);
    } catch (const std::exception& e) {
        Log::Format(LogLevel::Exception, "{} of a component on '{}' threw: {}", hookName, c.name(), e.what());
    } catch (...) {
        Log::Format(LogLevel::Exception, "{} of a component on '{}' threw", hookName, c.name());
    }
}

Engine::Engine() {
    // Thrown before any static is touched; a constructor that throws gets no destructor call, so
    // the living engine stays current.
    if (current_) throw std::logic_error("Engine: only one engine may exist at a time");
    current_ = this;
    Time::Reset();
    Input::Reset();
    previousTweens_ = TweenRunner::Current();
    TweenRunner::SetCurrent(&tweens_);
    scenes_ = std::make_unique<SceneManager>(registry_);
}

Engine::~Engine() {
    // Scenes go first, while the engine is still current and its lists exist, so teardown code can
    // still call Current() and UnregisterActive.
    scenes_->DestroyAll();
    scenes_.reset();
    TweenRunner::SetCurrent(previousTweens_);
    current_ = nullptr;
}

Engine& Engine::Current() {
    if (!current_) throw std::logic_error("Engine: no engine exists");
    return *current_;
}

void Engine::Step(float dt) {
    Time::BeginFrame(dt);
    MainThreadQueue::Drain();
    scenes_->ProcessLoads();
    onInput_.Invoke();
    Input::BeginFrame();
    RunStarts();
    RunUpdates(false);
    routines_.Tick();
    tweens_.Update(Time::deltaTime(), Time::unscaledDeltaTime());
    audioDevice_->Pump(mixer_, Time::unscaledDeltaTime());
    pool_.Update(Time::deltaTime());
    RunUpdates(true);
    ProcessDestroys();
}

void Engine::RegisterActive(Component& c) {
    active_.push_back(&c);
    ++activeCount_;
    // A component enabled again after its Start goes straight back to updates.
    if (!c.started_) pendingStart_.push_back(&c);
}

void Engine::UnregisterActive(Component& c) {
    // Slots are cleared now and compacted after the frame's iteration, so a hook that
    // disables a neighbour never shifts the list under the loop.
    auto it = std::find(active_.begin(), active_.end(), &c);
    if (it != active_.end()) {
        *it = nullptr;
        --activeCount_;
        activeDirty_ = true;
    }
    std::replace(pendingStart_.begin(), pendingStart_.end(), &c, static_cast<Component*>(nullptr));
}

void Engine::QueueDestroy(GameObject& o) {
    o.destroyPending_ = true;
    destroyObjects_.emplace_back(&o);
}

void Engine::QueueDestroy(Component& c) {
    c.destroyPending_ = true;
    destroyComponents_.emplace_back(&c);
}

void Engine::RunStarts() {
    // Start runs once, before the first Update, for components that are still running then.
    auto pending = std::move(pendingStart_);
    // A moved-from vector's content is unspecified, hence the clear; components enabled during a
    // Start queue here for the next frame.
    pendingStart_.clear();
    for (auto* c : pending) {
        // Entries in the local list are beyond UnregisterActive's reach, so the flags are tested
        // here; started_ also skips a component queued twice.
        if (!c || c->started_ || !c->hooked_) continue;
        // Set before the call, so a Start that throws is not repeated.
        c->started_ = true;
        SafeHook(*c, HookCaller::Start, "Start");
    }
}

void Engine::RunUpdates(bool late) {
    // Hooks may append to active_ and reallocate it, so the loop uses indices and a fixed count:
    // with 3 entries and one added meanwhile, i still runs from 0 to 2.
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = active_[i];
        if (!c || !c->started_) continue;
        SafeHook(*c, late ? HookCaller::LateUpdate : HookCaller::Update, late ? "LateUpdate" : "Update");
    }
    if (late && activeDirty_) {
        std::erase(active_, nullptr);
        activeDirty_ = false;
    }
}

void Engine::ProcessDestroys() {
    // Destroy hooks may queue further destroys; they run in this same pass.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& ref : components) {
            Component* c = ref.get();
            if (!c) continue;
            GameObject::RunDestroyHooks(*c);
            // The owner's list holds the unique_ptr, so erasing the entry deletes the component;
            // its hooks must have run by then.
            auto& list = c->owner_->components_;
            std::erase_if(list, [&](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& ref : objects) {
            GameObject* o = ref.get();
            if (!o) continue;
            o->RunDestroyHooks();
            auto owned = o->DetachFromOwner();
            owned.reset();
        }
    }
}

}  // namespace engine

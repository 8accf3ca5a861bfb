/*
 * Handles a component's enabled switch and its routines. The owning object decides which hooks a
 * switch calls for, while the engine's scheduler starts and stops routines and the component keeps
 * a shared reference to each.
 */
#include "engine/object/Component.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"

namespace engine {

Component::~Component() {
    for (auto& r : routines_) r->DestroyFrames();
}

const std::string& Component::name() const {
    return owner_->name();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyPending_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    owner_->RefreshComponent(*this, owner_->activeInHierarchy());
}

RoutineHandle Component::StartRoutine(Routine<> routine) {
    if (!owner_->activeInHierarchy() || destroyPending_) {
        Log::Format(LogLevel::Error, "Routine couldn't be started because the object '{}' is inactive",
                    owner_->name());
        return {};
    }
    // Finished routines are dropped here, so the list does not grow with every start.
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& r) { return r->finished; });
    auto state = Engine::Current().routines().Start(this, std::move(routine));
    // The routine may already have finished within Start.
    if (!state->finished) routines_.push_back(state);
    return RoutineHandle(state);
}

void Component::StopRoutine(const RoutineHandle& handle) {
    auto state = handle.Lock();
    if (!state || state->owner != this || state->finished) return;
    Engine::Current().routines().Stop(*state);
}

void Component::StopAllRoutines() {
    // The list is moved out first, so changes to routines_ while stopping cannot disturb the loop.
    auto routines = std::move(routines_);
    routines_.clear();
    for (auto& r : routines)
        if (!r->finished) Engine::Current().routines().Stop(*r);
}

}  // namespace engine

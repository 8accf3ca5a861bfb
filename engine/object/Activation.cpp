#include "engine/object/Activation.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"

namespace engine {

HookSuspension::HookSuspension() {
    ++depth_;
}
HookSuspension::~HookSuspension() {
    --depth_;
}
bool HookSuspension::Active() {
    return depth_ > 0;
}

namespace {
// A wiring mistake in an installer (a type bound twice, a service missing) is logged like a
// failing hook, so the frame loop goes on and the log says what went wrong.
void Guarded(ActivationListener& l, void (ActivationListener::*step)(), const char* name) {
    try {
        (l.*step)();
    } catch (const std::exception& e) {
        Log::Format(LogLevel::Exception, "{} of a service context threw: {}", name, e.what());
    }
}
}  // namespace

void ActivateHierarchies(std::span<GameObject* const> roots) {
    // Inside another build (a prefab instantiated by a scene builder) the enclosing activation
    // covers these objects; going on would run their listeners twice, the first time too early.
    if (HookSuspension::Active()) return;
    std::vector<ActivationListener*> listeners;
    for (auto* root : roots)
        for (auto* l : root->GetComponentsInChildren<ActivationListener>(true)) listeners.push_back(l);
    for (auto* l : listeners) Guarded(*l, &ActivationListener::BeforeAwake, "BeforeAwake");
    for (auto* root : roots)
        if (root->alive()) root->RefreshHooks();
    for (auto* l : listeners) Guarded(*l, &ActivationListener::AfterAwake, "AfterAwake");
}

}  // namespace engine

#include "engine/object/Activation.h"

#include <vector>

#include "engine/object/GameObject.h"

namespace engine {

HookSuspension::HookSuspension() { ++depth_; }
HookSuspension::~HookSuspension() { --depth_; }
bool HookSuspension::Active() { return depth_ > 0; }

void ActivateHierarchies(std::span<GameObject* const> roots) {
    std::vector<ActivationListener*> listeners;
    for (auto* root : roots)
        for (auto* l : root->GetComponentsInChildren<ActivationListener>(true)) listeners.push_back(l);
    for (auto* l : listeners) l->BeforeAwake();
    for (auto* root : roots)
        if (root->alive()) root->RefreshHooks();
    for (auto* l : listeners) l->AfterAwake();
}

}  // namespace engine

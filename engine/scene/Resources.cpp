/*
 * Keeps prefab builders by name and turns one into a live hierarchy in a fixed order: create the
 * root, run the builder, inject, then activate.
 */
#include "engine/scene/Resources.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/object/Activation.h"
#include "engine/object/GameObject.h"

namespace engine {

void Resources::RegisterPrefab(std::string name, PrefabBuilder builder) {
    // A second registration under the same name replaces the first.
    prefabs_[std::move(name)] = std::move(builder);
}

bool Resources::HasPrefab(const std::string& name) const {
    return prefabs_.count(name) != 0;
}

GameObject* Resources::Instantiate(const std::string& name, GameObject* parent, const Container* inject) {
    auto it = prefabs_.find(name);
    if (it == prefabs_.end()) {
        Log::Format(LogLevel::Error, "Resource '{}' not found", name);
        return nullptr;
    }
    GameObject* root = nullptr;
    {
        // Lives only for this block, so building and injection are complete and the suspension is
        // over before ActivateHierarchies runs.
        HookSuspension hold;
        // Under a UI parent the prefab is a UI element and gets a rectangle to lay out in.
        root = parent && parent->rectTransform() ? &GameObject::CreateUI(name, parent)
                                                 : &GameObject::Create(name, parent);
        it->second(*root);
        if (inject) root->InjectHierarchy(*inject);
    }
    GameObject* roots[] = {root};
    ActivateHierarchies(roots);
    return root;
}

}  // namespace engine

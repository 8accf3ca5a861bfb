#pragma once
// Contexts own service scopes. The project context (one per engine, on an object that is built
// from the prefab named "ProjectContext" the first time a scene context needs it) holds the root
// scope; a scene context holds a child scope that falls back to it and lives with its scene.
//
// On activation a context runs its installers' InstallBindings, then injects every component
// of its reach (the project object's hierarchy, or the whole scene), before any Awake; after
// the Awakes it calls the installers' Initialize.

#include <memory>
#include <vector>

#include "engine/di/Container.h"
#include "engine/object/Activation.h"
#include "engine/object/Component.h"

namespace engine {

class MonoInstaller;

class ProjectContext : public Component, public ActivationListener {
public:
    static constexpr const char* kPrefabName = "ProjectContext";
    ~ProjectContext() override;

    // The first project context that came up in this engine, or null.
    static ProjectContext* Instance();
    // Instantiates the project prefab unless a project context is up; false when there is no
    // such prefab (the project scope then stays empty).
    static bool EnsureCreated();
    static Container& ProjectContainer();

    void BeforeAwake() override;
    void AfterAwake() override;

protected:
    void OnDestroy() override;

private:
    std::vector<MonoInstaller*> installers_;
};

class SceneContext : public Component, public ActivationListener {
public:
    Container& container() { return *container_; }

    void BeforeAwake() override;
    void AfterAwake() override;

private:
    std::unique_ptr<Container> container_;
    std::vector<MonoInstaller*> installers_;
};

}  // namespace engine

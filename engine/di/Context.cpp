#include "engine/di/Context.h"

#include "engine/core/Engine.h"
#include "engine/di/MonoInstaller.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
// One per engine: cleared when its object goes, so a new engine starts without one.
ProjectContext* g_instance = nullptr;
}  // namespace

ProjectContext::~ProjectContext() {
    if (g_instance == this) g_instance = nullptr;
}

ProjectContext* ProjectContext::Instance() {
    return g_instance;
}

Container& ProjectContext::ProjectContainer() {
    return Engine::Current().projectContainer();
}

bool ProjectContext::EnsureCreated() {
    if (g_instance) return true;
    auto& resources = Engine::Current().resources();
    if (!resources.HasPrefab(kPrefabName)) return false;
    // Out of the scene being loaded: a single-mode load must not take the project scope down,
    // and that scene's context must not inject project objects from its own scope.
    if (GameObject* object = resources.Instantiate(kPrefabName)) GameObject::DontDestroyOnLoad(object);
    return g_instance != nullptr;
}

void ProjectContext::BeforeAwake() {
    if (!g_instance) g_instance = this;
    Container& container = ProjectContainer();
    installers_ = gameObject().GetComponentsInChildren<MonoInstaller>(true);
    for (auto* installer : installers_) installer->InstallBindings(container);
    gameObject().InjectHierarchy(container);
}

void ProjectContext::AfterAwake() {
    for (auto* installer : installers_)
        if (installer->alive()) installer->Initialize();
}

void ProjectContext::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void SceneContext::BeforeAwake() {
    ProjectContext::EnsureCreated();
    container_ = std::make_unique<Container>(&ProjectContext::ProjectContainer());
    Scene* scene = gameObject().scene();
    installers_ = gameObject().GetComponentsInChildren<MonoInstaller>(true);
    for (auto* installer : installers_) installer->InstallBindings(*container_);
    for (auto* root : scene->GetRootGameObjects()) root->InjectHierarchy(*container_);
}

void SceneContext::AfterAwake() {
    for (auto* installer : installers_)
        if (installer->alive()) installer->Initialize();
}

}  // namespace engine

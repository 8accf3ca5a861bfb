#include "sdk/Vantorell/VantorellManager.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"

namespace vantorell {

void VantorellManager::Init() {
    if (statics.initStarted) return;
    statics.initStarted = true;
    auto& object = engine::GameObject::Create(kObjectName);
    engine::GameObject::DontDestroyOnLoad(&object);
    statics.instance = &object.AddComponent<VantorellManager>();
}

void VantorellManager::Awake() {
    StartRoutine(StartupRoutine());
}

void VantorellManager::OnDestroy() {
    if (statics.instance == this) statics.instance = nullptr;
}

engine::Routine VantorellManager::StartupRoutine() {
    co_await engine::NextFrame();
    statics.initialized = true;
    engine::Log::Info("Vantorell initialized");
}

}  // namespace vantorell

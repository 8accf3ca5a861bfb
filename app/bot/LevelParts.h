#pragma once
// The active scene's level parts the play-bot watches and plays with, looked up once per scene
// rather than searched every frame. A scene without a find manager is no level: its parts are
// all empty.

#include <cstddef>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/scene/Scene.h"

namespace catnook {
class FindManager;
class GameplayLevelCameraController;
class HintUI;
class InteractivePropManager;
class LevelLifeManager;
class WinUI;
}  // namespace catnook

namespace catnook::app {

class LevelParts {
public:
    // Looks the parts up again when `scene` is another scene or was rebuilt since the last look.
    void Refresh(const engine::Scene* scene);
    // The first component of the kind in the scene, inactive objects included.
    template <class T>
    static T* InScene(const engine::Scene& scene) {
        for (auto* root : scene.GetRootGameObjects())
            if (auto* t = root->GetComponentInChildren<T>(true)) return t;
        return nullptr;
    }

    engine::Ref<const FindManager> find;
    engine::Ref<const LevelLifeManager> life;
    engine::Ref<const WinUI> win;
    engine::Ref<const GameplayLevelCameraController> controller;
    engine::Ref<const InteractivePropManager> props;
    engine::Ref<const HintUI> hint;

private:
    const engine::Scene* scene_ = nullptr;
    // What tells a rebuilt scene at the same address from the one looked at.
    engine::Ref<const engine::GameObject> firstRoot_;
    std::size_t roots_ = 0;
};

}  // namespace catnook::app

/*
 * Searches a scene for its level parts, then on later calls compares the scene's address, first
 * root and root count to decide whether the refs still hold.
 */
#include "app/bot/LevelParts.h"

#include "game/Systems/CameraSystem/GameplayLevelCameraController.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/InteractiveSystem/InteractivePropManager.h"
#include "game/Systems/LifeSystem/LevelLifeManager.h"
#include "game/UI/GameplayLevelUI/HintUI.h"
#include "game/UI/GameplayLevelUI/WinUI.h"

namespace catnook::app {

void LevelParts::Refresh(const engine::Scene* scene) {
    if (!scene) {
        *this = {};
        return;
    }
    const auto roots = scene->GetRootGameObjects();
    const engine::GameObject* first = roots.empty() ? nullptr : roots.front();
    // A scene keeps its parts until it is rebuilt: its first root goes (a reload), or roots are added.
    const bool same = scene == scene_ && roots.size() == roots_ && first && firstRoot_.get() == first &&
                      (!find || find.get());
    // A scene with no roots has no first root to match, so it is looked at anew on every call.
    if (same) return;
    *this = {};
    // Remembered even when no find manager turns up, so a scene that is no level is not searched
    // again each time.
    scene_ = scene;
    firstRoot_ = first;
    roots_ = roots.size();
    find = InScene<FindManager>(*scene);
    if (find) {
        life = InScene<LevelLifeManager>(*scene);
        win = InScene<WinUI>(*scene);
        controller = InScene<GameplayLevelCameraController>(*scene);
        props = InScene<InteractivePropManager>(*scene);
        hint = InScene<HintUI>(*scene);
    }
}

}  // namespace catnook::app

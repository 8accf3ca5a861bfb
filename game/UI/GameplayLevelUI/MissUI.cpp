#include "game/UI/GameplayLevelUI/MissUI.h"

#include <glm/gtc/quaternion.hpp>

#include <utility>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Guarded.h"
#include "engine/object/RectTransform.h"
#include "engine/tween/OwnedTweens.h"
#include "engine/ui/UIRaycast.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/UI/Global/Floating/FloatingView.h"
#include "game/UI/ILevelCanvas.h"
#include "game/UI/LevelCanvasVariableHolder.h"
#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationExtensions.h"

namespace catnook {

using Features::SimpleAnimation::SimpleAnimationExtensions;

namespace {
// The marker's view (what its callbacks are guarded by) and its content.
std::pair<engine::Component*, engine::GameObject*> ViewOf(engine::GameObject* marker) {
    if (!marker) return {};
    auto* view = marker->GetComponent<FloatingView>();
    return {view, view ? view->content : nullptr};
}
}  // namespace

void MissUI::Initialize() {
    missClick = findManager->OnMissClick.Subscribe([this] { ProcessMissClick(); });
}

void MissUI::ProcessMissClick() {
    ShowMarker(missCrossFloatingViewPrefab, engine::Input::mousePosition());
    auto* variables = levelCanvas ? levelCanvas->Variables() : nullptr;
    if (variables) ShowMarker(missLifeFloatingViewPrefab, variables->MinusLifeFloatingViewSpawnPos());
}

void MissUI::ShowMarker(const std::string& prefab, glm::vec3 screenPoint) {
    auto& pool = engine::Engine::Current().pool();
    auto* marker =
        pool.Spawn(prefab, glm::vec3{0.0f}, glm::quat(1, 0, 0, 0), content ? content : &gameObject());
    // Plain names, not a structured binding: lambdas below capture them.
    const auto parts = ViewOf(marker);
    auto* view = parts.first;
    auto* markerContent = parts.second;
    if (!markerContent) return;
    if (auto* rect = marker->rectTransform()) {
        // A point anchored at the layer's bottom left, offset from it by the screen distance (the
        // layer may sit inside the safe area rather than fill the screen).
        rect->anchorMin = rect->anchorMax = {0, 0};
        const engine::GameObject* layer = marker->parent();
        const engine::Rect area = layer ? engine::UIRaycast::ScreenRect(*layer) : engine::Rect{};
        rect->anchoredPosition = (glm::vec2{screenPoint.x, screenPoint.y} - glm::vec2{area.x, area.y}) /
                                 engine::UIRaycast::ScaleOf(*marker);
    }
    markerContent->SetActive(false);
    // Every step is guarded by the view: a scene change destroys markers that are still up.
    SimpleAnimationExtensions::SetActiveWithAnimation(
        markerContent, engine::Guarded(view, [view, marker, markerContent] {
            engine::OwnedTweens(*view).DelayedCall(kHoldTime, [view, marker, markerContent] {
                SimpleAnimationExtensions::SetInactiveWithAnimation(
                    markerContent,
                    engine::Guarded(view, [marker] { engine::Engine::Current().pool().Despawn(marker); }));
            });
        }));
}

}  // namespace catnook

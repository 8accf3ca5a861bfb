/*
 * Keeps the named canvas children on the side the left-handed option asks for. Update compares the
 * option with mirrored_ and flips the layout only when they differ.
 */
#include "game/UI/GameplayLevelUI/HandedHud.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "game/Systems/AccessibilitySystem/AccessibilityManager.h"

namespace catnook {

void HandedHud::Start() {
    for (std::string_view name : kMirrored)
        if (!gameObject().Find(name))
            engine::Log::Format(engine::LogLevel::Warning, "HandedHud: the canvas has no '{}' to mirror",
                                name);
    Update();
}

void HandedHud::Update() {
    if (AccessibilityManager::Options().leftHanded == mirrored_) return;
    Mirror();
    mirrored_ = !mirrored_;
}

void HandedHud::Mirror() {
    for (std::string_view name : kMirrored) {
        auto* object = gameObject().Find(name);
        auto* rect = object ? object->rectTransform() : nullptr;
        if (!rect) continue;
        // The old minimum is kept because the next line overwrites it. Anchors 0 to 0.25 become
        // 0.75 to 1, and a second flip restores them.
        const float min = rect->anchorMin.x;
        rect->anchorMin.x = 1 - rect->anchorMax.x;
        rect->anchorMax.x = 1 - min;
        rect->pivot.x = 1 - rect->pivot.x;
        rect->anchoredPosition.x = -rect->anchoredPosition.x;
    }
}

}  // namespace catnook

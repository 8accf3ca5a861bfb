/*
 * Copies the anchors held by SafeArea onto its own rectangle in Awake, so SafeArea::Refresh has to
 * run before the object is created; otherwise the rectangle is left as it was.
 */
#include "kit/SafeArea/SafeAreaLayout.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "kit/SafeArea/SafeArea.h"

namespace kit {

void SafeAreaLayout::Awake() {
    safeContent = gameObject().rectTransform();
    if (!safeContent) {
        engine::Log::Format(engine::LogLevel::Error, "SafeAreaLayout: {} has no rectangle transform",
                            gameObject().name());
        return;
    }
    // Anchors (0, 0)..(0, 0) mean the safe area was never computed: the whole screen stays.
    if (SafeArea::AnchorMax() == glm::vec2(0)) return;
    // Stretch comes before the anchors, so the values set below are the ones that stand.
    safeContent->Stretch();
    safeContent->anchorMin = SafeArea::AnchorMin();
    safeContent->anchorMax = SafeArea::AnchorMax();
    if (auto* canvas = GetComponent<engine::Canvas>()) canvas->layoutOwnRect = true;
}

}  // namespace kit

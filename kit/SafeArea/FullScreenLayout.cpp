/*
 * Covers the screen by expressing the screen's edges as fractions of the parent's rectangle.
 */
#include "kit/SafeArea/FullScreenLayout.h"

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRaycast.h"

namespace kit {

void FullScreenLayout::Apply() {
    auto* rect = gameObject().rectTransform();
    if (!rect) return;
    rect->Stretch();
    const engine::GameObject* parent = gameObject().parent();
    if (!parent || !parent->rectTransform()) return;
    // The screen's edges in the parent's own 0..1 span.
    const engine::Rect span = engine::UIRaycast::ScreenRect(*parent);
    // Avoids dividing by zero; the rectangle then just fills its parent.
    if (span.width <= 0 || span.height <= 0) return;
    const glm::vec2 origin{span.x, span.y}, size{span.width, span.height};
    const glm::vec2 screen{static_cast<float>(engine::Screen::width()),
                           static_cast<float>(engine::Screen::height())};
    // A parent 800 wide starting at x = 100 on a screen 1000 wide gives anchors from -0.125 to
    // 1.125.
    rect->anchorMin = -origin / size;
    rect->anchorMax = (screen - origin) / size;
}

}  // namespace kit

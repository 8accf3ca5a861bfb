/*
 * Recomputes after each frame's updates how many pattern tiles fit the object's rectangle.
 */
#include "extensions/UI/RawImageTiling.h"

#include "engine/object/GameObject.h"
#include "engine/ui/UIRaycast.h"
#include "extensions/UI/RawImage.h"

namespace extensions {

void RawImageTiling::Awake() {
    image = gameObject().GetComponent<RawImage>();
}

void RawImageTiling::LateUpdate() {
    const float scale = engine::UIRaycast::ScaleOf(gameObject());
    if (!image || tileSize <= 0 || scale <= 0) return;
    const engine::Rect rect = engine::UIRaycast::ScreenRect(gameObject());
    // Dividing by scale turns screen size into layout units: 810 wide at scale 1.5 is 540, or two
    // tiles of 270.
    image->uvRect.width = rect.width / scale / tileSize;
    image->uvRect.height = rect.height / scale / tileSize;
}

}  // namespace extensions

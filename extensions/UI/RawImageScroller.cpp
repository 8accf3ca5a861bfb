/*
 * Finds the raw image once in Awake; each Move then shifts its region's origin and leaves the size
 * alone. Without an image, Move does nothing.
 */
#include "extensions/UI/RawImageScroller.h"

#include "engine/object/GameObject.h"
#include "extensions/UI/RawImage.h"

namespace extensions {

void RawImageScroller::Awake() {
    _image = gameObject().GetComponent<RawImage>();
}

void RawImageScroller::Move(float dt) {
    if (!_image) return;
    _image->uvRect.x -= _scrollSpeed * _xDirection * dt;
    _image->uvRect.y += _scrollSpeed * _yDirection * dt;
}

}  // namespace extensions

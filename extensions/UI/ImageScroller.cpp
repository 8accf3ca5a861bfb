/*
 * Awake settles which material to scroll, and each Move call shifts that material's main texture
 * offset by a step scaled with dt.
 */
#include "extensions/UI/ImageScroller.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace extensions {

void ImageScroller::Awake() {
    _image = gameObject().GetComponent<engine::Image>();
    if (_image && !_image->material) _image->material = std::make_shared<engine::Material>();
    _material = _image ? _image->material : nullptr;
    if (!_material) engine::Log::Error("ImageScroller needs an image on its object");
}

void ImageScroller::Move(float dt) {
    // Awake has already logged the missing image; scrolling then does nothing.
    if (!_material) return;
    // Continues from the material's current offset, so changes made elsewhere are kept.
    const glm::vec2 offset = _material->GetTextureOffset(engine::Material::kMainTex);
    _material->SetTextureOffset(engine::Material::kMainTex,
                                offset - glm::vec2(_xDirection, _yDirection) * _scrollSpeed * dt);
}

}  // namespace extensions

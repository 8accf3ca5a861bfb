#include "extensions/UI/ImageScroller.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "extensions/Extensions.h"

namespace extensions {

void ImageScroller::Awake() {
    _image = gameObject().GetComponent<engine::Image>();
    if (_image && !_image->material) _image->material = std::make_shared<engine::Material>();
    _material = _image ? _image->material : nullptr;
    if (!_material) engine::Log::Error("ImageScroller needs an image on its object");
}

void ImageScroller::OnEnable() {
    Extensions::StopCoroutineSafe(*this, scrollRoutine);
    scrollRoutine = StartRoutine(Scroll());
}

void ImageScroller::OnDisable() {
    Extensions::StopCoroutineSafe(*this, scrollRoutine);
}

engine::Routine<> ImageScroller::Scroll() {
    for (;;) {
        if (_material) {
            const float step = _scrollSpeed * engine::Time::deltaTime();
            const glm::vec2 offset = _material->GetTextureOffset(engine::Material::kMainTex);
            _material->SetTextureOffset(engine::Material::kMainTex,
                                        offset - glm::vec2(_xDirection, _yDirection) * step);
        }
        co_await engine::NextFrame();
    }
}

}  // namespace extensions

#pragma once
// Scrolls the texture of the image on its object endlessly while active, for animated
// backgrounds: the image's material offset of "_MainTex" moves by -(xDirection, yDirection) *
// speed texture units a second of game time, relying on the texture repeating. The material is
// shared: every image using it moves along. (The raw image's region moves up where this moves
// down.)

#include <memory>

#include "extensions/UI/TextureScroller.h"

namespace engine {
class Image;
class Material;
}  // namespace engine

namespace extensions {

class ImageScroller : public TextureScroller {
protected:
    // Takes the image's material, giving it one when it has none.
    void Awake() override;
    void Move(float dt) override;

private:
    engine::Image* _image = nullptr;
    std::shared_ptr<engine::Material> _material;
};

}  // namespace extensions

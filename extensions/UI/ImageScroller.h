#pragma once
// Scrolls the texture of the image on its object endlessly while active, for animated
// backgrounds: the image's material offset of "_MainTex" moves by -(xDirection, yDirection) *
// speed texture units a second of game time (so a paused game holds it still), relying on the
// texture repeating. The material is shared: every image using it moves along.

#include <memory>

#include "engine/object/Component.h"
#include "engine/routine/Routine.h"

namespace engine {
class Image;
class Material;
}  // namespace engine

namespace extensions {

class ImageScroller : public engine::Component {
public:
    float _scrollSpeed = 0.1f;
    float _xDirection = 1;
    float _yDirection = 1;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine<> Scroll();

    engine::Image* _image = nullptr;
    std::shared_ptr<engine::Material> _material;
    engine::RoutineHandle scrollRoutine;
};

}  // namespace extensions

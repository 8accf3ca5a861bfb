#pragma once
// A UI image: a sprite (by name; none draws a solid rectangle) tinted by a colour. A filled image
// shows only fillAmount (0 to 1) of itself, horizontally from the left. A sliced image keeps its
// sprite's border (left, bottom, right, top, in layout units) at its size and stretches only the
// middle, so a frame's corners stay crisp at any size. An image with a material repeats its
// sprite over itself as the material's "_MainTex" scale and offset say.

#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled, Sliced };

    std::string sprite;
    Type type = Type::Simple;
    glm::vec4 border{0};
    // None: the sprite drawn once over the image.
    std::shared_ptr<Material> material;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount) { fillAmount_ = amount < 0 ? 0 : amount > 1 ? 1 : amount; }

private:
    float fillAmount_ = 1;
};

}  // namespace engine

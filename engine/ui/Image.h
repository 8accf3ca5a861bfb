#pragma once
// A UI image: a sprite (by name; none draws a solid rectangle) tinted by a colour. A filled image
// shows only fillAmount (0 to 1) of itself, horizontally from the left.

#include <glm/vec4.hpp>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };

    std::string sprite;
    Type type = Type::Simple;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount) { fillAmount_ = amount < 0 ? 0 : amount > 1 ? 1 : amount; }

private:
    float fillAmount_ = 1;
};

}  // namespace engine

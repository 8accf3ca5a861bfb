#pragma once
// A UI text, with the rich-text tags the game uses (<color=#RRGGBB>, <b>) kept in the text.

#include <glm/vec4.hpp>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Label : public Graphic {
public:
    std::string text;
    float fontSize = 36;
    // Fits the text into the rectangle instead of using fontSize.
    bool autoSize = false;
};

}  // namespace engine

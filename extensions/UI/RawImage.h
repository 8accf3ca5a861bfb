#pragma once
// A UI picture that shows a region of a tiling pattern: uvRect is the region in texture units
// (1 = the whole pattern once; x and y beyond 0..1 wrap around). The desktop renderer draws it
// by the pattern's name; `pattern` names one the renderer knows ("paws").

#include <string>

#include "engine/object/RectTransform.h"
#include "engine/ui/Graphic.h"

namespace extensions {

class RawImage : public engine::Graphic {
public:
    std::string pattern;
    engine::Rect uvRect{0, 0, 1, 1};
};

}  // namespace extensions

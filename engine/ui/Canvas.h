#pragma once
// The root of a UI tree: drawn over the world in sorting order (higher on top).

#include "engine/object/Component.h"

namespace engine {

class Canvas : public Component {
public:
    int sortingOrder = 0;
    bool overrideSorting = false;
};

}  // namespace engine

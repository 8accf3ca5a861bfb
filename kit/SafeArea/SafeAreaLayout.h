#pragma once
// Fits its object's rectangle to the safe area once, when created; it does not follow later
// changes. On an outermost canvas the canvas then covers only the safe part of the screen.

#include "engine/object/Component.h"

namespace engine {
class RectTransform;
}

namespace kit {

class SafeAreaLayout : public engine::Component {
public:
    engine::RectTransform* safeContent = nullptr;

protected:
    void Awake() override;
};

}  // namespace kit

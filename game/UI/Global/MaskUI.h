#pragma once
// Dims the whole screen except chosen UI elements, which get a canvas of their own sorted above
// the dimming layer for as long as the mask is up.

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

namespace catnook {

class MaskUI : public engine::Component {
public:
    engine::GameObject* content = nullptr;
    int unmaskSortingOrder = 11;
    std::vector<engine::Ref<engine::Canvas>> unmaskedObjects;

    void Mask();
    void Mask(const std::vector<engine::GameObject*>& objectsToUnmask);
    void Mask(engine::GameObject* objectToUnmask);
    void Unmask();
    void ClearObjects();
};

}  // namespace catnook

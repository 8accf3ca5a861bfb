#pragma once
// Places on a level canvas that other services read: where the lives text sits, and the lives
// display that the life-lost explanation keeps lit above its mask.

#include <glm/vec3.hpp>

#include "engine/object/Component.h"

namespace engine {
class GameObject;
}

namespace catnook {

class LevelCanvasVariableHolder : public engine::Component {
public:
    engine::GameObject* lifeTextPos = nullptr;
    engine::GameObject* lifeUIContent = nullptr;

    // Screen position (pixels) of the lives text's centre; the screen centre if it is not set.
    glm::vec3 LifeTextPos() const;
    engine::GameObject* LifeUIContent() const { return lifeUIContent; }
};

}  // namespace catnook

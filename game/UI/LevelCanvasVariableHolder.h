#pragma once
// Places on a level canvas that other services read: where the lives text and a miss's "-1" sit, and the
// lives display that the life-lost explanation keeps lit above its mask.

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
    engine::GameObject* minusLifeFloatingViewSpawn = nullptr;

    // Screen position (pixels) of the lives text's centre; the screen centre if it is not set.
    glm::vec3 LifeTextPos() const;
    engine::GameObject* LifeUIContent() const { return lifeUIContent; }
    // Screen position (pixels) where a miss's "-1" appears; the lives text's if it is not set.
    glm::vec3 MinusLifeFloatingViewSpawnPos() const;
};

}  // namespace catnook

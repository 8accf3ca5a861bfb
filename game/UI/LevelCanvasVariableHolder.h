#pragma once
// Places on a level canvas that other services read: where the lives text and a miss's "-1" sit, the
// lives display that the life-lost explanation keeps lit above its mask, and the wand button the
// magic wand flies from.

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
    engine::GameObject* wandButton = nullptr;

    // Screen position (pixels) of the lives text's centre; the screen centre if it is not set.
    glm::vec3 LifeTextPos() const;
    engine::GameObject* LifeUIContent() const { return lifeUIContent; }
    // Screen position (pixels) where a miss's "-1" appears; the lives text's if it is not set.
    glm::vec3 MinusLifeFloatingViewSpawnPos() const;
    // Screen position (pixels) of the wand button's centre; the screen centre if it is not set.
    glm::vec3 WandButtonScreenPos() const;
};

}  // namespace catnook

#include "game/UI/LevelCanvasVariableHolder.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRaycast.h"

namespace catnook {

glm::vec3 LevelCanvasVariableHolder::LifeTextPos() const {
    if (!lifeTextPos) return {engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f, 0};
    auto centre = engine::UIRaycast::ScreenRect(*lifeTextPos).center();
    return {centre, 0};
}

glm::vec3 LevelCanvasVariableHolder::MinusLifeFloatingViewSpawnPos() const {
    if (!minusLifeFloatingViewSpawn) return LifeTextPos();
    return {engine::UIRaycast::ScreenRect(*minusLifeFloatingViewSpawn).center(), 0};
}

}  // namespace catnook

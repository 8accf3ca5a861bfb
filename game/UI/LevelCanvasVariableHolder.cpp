/*
 * Turns UI elements on a level canvas into screen points by taking the centre of each one's screen
 * rectangle, with z at 0 and a fallback for elements that are not set.
 */
#include "game/UI/LevelCanvasVariableHolder.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRaycast.h"

namespace catnook {

namespace {
glm::vec3 CentreOf(const engine::GameObject* element) {
    if (!element) return {engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f, 0};
    return {engine::UIRaycast::ScreenRect(*element).center(), 0};
}
}  // namespace

glm::vec3 LevelCanvasVariableHolder::LifeTextPos() const {
    return CentreOf(lifeTextPos);
}

glm::vec3 LevelCanvasVariableHolder::WandButtonScreenPos() const {
    return CentreOf(wandButton);
}

// Falls back in two steps: to the lives text, then through CentreOf to the screen centre.
glm::vec3 LevelCanvasVariableHolder::MinusLifeFloatingViewSpawnPos() const {
    if (!minusLifeFloatingViewSpawn) return LifeTextPos();
    return {engine::UIRaycast::ScreenRect(*minusLifeFloatingViewSpawn).center(), 0};
}

}  // namespace catnook

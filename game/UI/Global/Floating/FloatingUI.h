#pragma once
// Short-lived elements above every scene, taken from pools and placed at screen points under
// the overlay's content. (The reward flights arrive with the menu's return flows.)

#include <glm/vec3.hpp>
#include <string>

#include "engine/object/Component.h"

namespace engine {
class GameObject;
}

namespace catnook {

class InfoFloatingView;
class TextFloatingView;

class FloatingUI : public engine::Component {
public:
    engine::GameObject* content = nullptr;
    std::string infoFloatingViewPrefab = "InfoFloatingView";
    std::string textFloatingViewPrefab = "TextFloatingView";
    std::string warningFloatingViewPrefab = "WarningFloatingView";

    // Pops the warning up at 70% of the screen's height, centred, and lets it drift away.
    void AnimateWarning(const std::string& warningText);
    // screenPoint in pixels, origin bottom left.
    void AnimateWarning(const std::string& warningText, glm::vec3 startPoint);

    InfoFloatingView* ShowInfoFloatingView(glm::vec3 screenPoint, const std::string& infoTextValue);
    TextFloatingView* ShowTextFloatingView(glm::vec3 screenPoint, const std::string& textValue,
                                           float custonFontSize);
    // The same from a text view template of the caller's.
    TextFloatingView* ShowTextFloatingView(const std::string& customCounterFloatingViewPrefab,
                                           glm::vec3 screenPoint, const std::string& textValue,
                                           float custonFontSize);

private:
    engine::GameObject* SpawnAt(const std::string& prefab, glm::vec3 screenPoint);
};

}  // namespace catnook

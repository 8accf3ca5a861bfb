#pragma once
// Short-lived elements above every scene, taken from pools and placed at screen points under
// the overlay's content: warnings, info and text labels, and the menu's reward flights.

#include <functional>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/object/Component.h"

namespace engine {
class GameObject;
}

namespace catnook {

class InfoFloatingView;
class TextFloatingView;
struct CollectableData;

class FloatingUI : public engine::Component {
public:
    engine::GameObject* content = nullptr;
    std::string infoFloatingViewPrefab = "InfoFloatingView";
    std::string textFloatingViewPrefab = "TextFloatingView";
    std::string warningFloatingViewPrefab = "WarningFloatingView";
    std::string hintRewardFloatingViewPrefab = "HintRewardFloatingView";
    std::string settingFloatingAnimalCollectableViewPrefab = "SettingFloatingAnimalCollectableView";

    // Pops the warning up centred, at the height nearest 70% of the screen's where it covers no
    // title or button while it reads, and lets it drift away.
    void AnimateWarning(const std::string& warningText);
    // screenPoint in pixels, origin bottom left.
    void AnimateWarning(const std::string& warningText, glm::vec3 startPoint);

    // A hint flies from one screen point to the other, shrinking; `callback` when it lands (at
    // once when no view can be made, so the caller's sequence goes on).
    void AnimateHintRewardCollect(glm::vec3 startPoint, glm::vec3 endPoint, std::function<void()> callback);
    // The animal flies between the screen points on a random bend within a third of the screen's
    // width of the straight line, scaling from startScale to endScale over `duration` seconds.
    void AnimateSettingAnimalCollect(std::shared_ptr<CollectableData> collectableData, glm::vec3 startPoint,
                                     glm::vec3 endPoint, float duration, float startScale, float endScale);

    InfoFloatingView* ShowInfoFloatingView(glm::vec3 screenPoint, const std::string& infoTextValue);
    TextFloatingView* ShowTextFloatingView(glm::vec3 screenPoint, const std::string& textValue,
                                           float custonFontSize);
    // The same from a text view template of the caller's.
    TextFloatingView* ShowTextFloatingView(const std::string& customCounterFloatingViewPrefab,
                                           glm::vec3 screenPoint, const std::string& textValue,
                                           float custonFontSize);

    // Where AnimateWarning starts the warning, in screen pixels.
    glm::vec3 WarningPoint() const;

private:
    engine::GameObject* SpawnAt(const std::string& prefab, glm::vec3 screenPoint);
};

}  // namespace catnook

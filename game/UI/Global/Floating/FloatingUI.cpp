#include "game/UI/Global/Floating/FloatingUI.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "game/UI/Global/Floating/InfoFloatingView.h"
#include "game/UI/Global/Floating/TextFloatingView.h"

namespace catnook {

engine::GameObject* FloatingUI::SpawnAt(const std::string& prefab, glm::vec3 screenPoint) {
    auto* view = engine::Engine::Current().pool().Spawn(prefab, glm::vec3{0.0f}, glm::quat(1, 0, 0, 0),
                                                        content ? content : &gameObject());
    if (!view) return nullptr;
    // The content fills the screen, so a point anchored at its bottom left is a screen position.
    if (auto* rect = view->rectTransform()) {
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->anchoredPosition = {screenPoint.x, screenPoint.y};
    }
    return view;
}

InfoFloatingView* FloatingUI::ShowInfoFloatingView(glm::vec3 screenPoint, const std::string& infoTextValue) {
    auto* object = SpawnAt(infoFloatingViewPrefab, screenPoint);
    auto* view = object ? object->GetComponent<InfoFloatingView>() : nullptr;
    if (view) {
        if (view->content) view->content->SetActive(false);
        view->Show(infoTextValue);
    }
    return view;
}

TextFloatingView* FloatingUI::ShowTextFloatingView(glm::vec3 screenPoint, const std::string& textValue,
                                                   float custonFontSize) {
    auto* object = SpawnAt(textFloatingViewPrefab, screenPoint);
    auto* view = object ? object->GetComponent<TextFloatingView>() : nullptr;
    if (view) {
        if (view->content) view->content->SetActive(false);
        view->Show(textValue, custonFontSize);
    }
    return view;
}

}  // namespace catnook

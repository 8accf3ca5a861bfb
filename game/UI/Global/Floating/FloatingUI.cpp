#include "game/UI/Global/Floating/FloatingUI.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/UIRaycast.h"
#include "game/UI/Global/Floating/InfoFloatingView.h"
#include "game/UI/Global/Floating/TextFloatingView.h"

namespace catnook {

namespace {
// The spawned view with its content switched off, so showing it starts from hidden.
template <class View>
View* Hidden(engine::GameObject* object) {
    auto* view = object ? object->GetComponent<View>() : nullptr;
    if (view && view->content) view->content->SetActive(false);
    return view;
}
}  // namespace

engine::GameObject* FloatingUI::SpawnAt(const std::string& prefab, glm::vec3 screenPoint) {
    auto* view = engine::Engine::Current().pool().Spawn(prefab, glm::vec3{0.0f}, glm::quat(1, 0, 0, 0),
                                                        content ? content : &gameObject());
    if (!view) return nullptr;
    // The content fills the screen, so a point anchored at its bottom left is a screen position
    // (in layout units, which the canvas scales to pixels).
    if (auto* rect = view->rectTransform()) {
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->anchoredPosition = glm::vec2{screenPoint.x, screenPoint.y} / engine::UIRaycast::ScaleOf(*view);
    }
    return view;
}

InfoFloatingView* FloatingUI::ShowInfoFloatingView(glm::vec3 screenPoint, const std::string& infoTextValue) {
    auto* view = Hidden<InfoFloatingView>(SpawnAt(infoFloatingViewPrefab, screenPoint));
    if (view) view->Show(infoTextValue);
    return view;
}

TextFloatingView* FloatingUI::ShowTextFloatingView(glm::vec3 screenPoint, const std::string& textValue,
                                                   float custonFontSize) {
    auto* view = Hidden<TextFloatingView>(SpawnAt(textFloatingViewPrefab, screenPoint));
    if (view) view->Show(textValue, custonFontSize);
    return view;
}

}  // namespace catnook

#include "game/UI/Global/MaskUI.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"

namespace catnook {

void MaskUI::Mask() {
    if (content && !content->activeSelf()) content->SetActive(true);
}

void MaskUI::Mask(const std::vector<engine::GameObject*>& objectsToUnmask) {
    Mask();
    for (auto* o : objectsToUnmask) Mask(o);
}

void MaskUI::Mask(engine::GameObject* objectToUnmask) {
    Mask();
    if (!objectToUnmask) return;
    auto* canvas = objectToUnmask->GetComponent<engine::Canvas>();
    if (!canvas) {
        canvas = &objectToUnmask->AddComponent<engine::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = unmaskSortingOrder;
    }
    unmaskedObjects.emplace_back(canvas);
}

void MaskUI::Unmask() {
    if (content) content->SetActive(false);
    ClearObjects();
}

void MaskUI::ClearObjects() {
    for (auto& canvas : unmaskedObjects)
        if (canvas) engine::GameObject::Destroy(canvas.get());
    unmaskedObjects.clear();
}

}  // namespace catnook

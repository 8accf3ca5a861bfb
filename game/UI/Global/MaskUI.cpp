/*
 * Keeps one dimming layer and the canvases that lift chosen elements above it. Each Mask overload
 * brings up the dimming first; the single-object one then lifts its element, by raising the canvas
 * it has or by adding one. Two lists record which was done, so that clearing can restore the
 * raised canvases and destroy the added ones.
 */
#include "game/UI/Global/MaskUI.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/UI/ShowHidePanel.h"
#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationExtensions.h"
#include "kit/SimpleAnimation/CoreModule/OnDisable/OnDisableCanvasGroupFadeAnimation.h"
#include "kit/SimpleAnimation/CoreModule/OnEnable/OnEnableCanvasGroupFadeAnimation.h"

namespace catnook {

using Features::SimpleAnimation::SimpleAnimationExtensions;

void MaskUI::Mask() {
    if (!content || isMasked_) return;
    isMasked_ = true;
    SimpleAnimationExtensions::SetActiveWithAnimation(content);
}

void MaskUI::Mask(const std::vector<engine::GameObject*>& objectsToUnmask) {
    Mask();
    // An empty list dims everything; null entries are skipped by the overload called here.
    for (auto* o : objectsToUnmask) Mask(o);
}

void MaskUI::Mask(engine::GameObject* objectToUnmask) {
    Mask();
    if (!objectToUnmask) return;
    if (auto* own = objectToUnmask->GetComponent<engine::Canvas>()) {
        // Masking the same element twice must not record it twice. An already raised canvas would
        // save its raised order as the original, and a canvas added by an earlier call would be
        // taken for the element's own.
        const bool raised = std::any_of(raisedCanvases_.begin(), raisedCanvases_.end(),
                                        [own](const RaisedCanvas& r) { return r.canvas.get() == own; });
        const bool added = std::any_of(unmaskedObjects.begin(), unmaskedObjects.end(),
                                       [own](const auto& c) { return c.get() == own; });
        if (!raised && !added) raisedCanvases_.push_back({own, own->overrideSorting, own->sortingOrder});
        own->overrideSorting = true;
        // The order is lifted, not lowered: 5 becomes 11, while 20 stays 20.
        own->sortingOrder = std::max(own->sortingOrder, unmaskSortingOrder);
        return;
    }
    auto& canvas = objectToUnmask->AddComponent<engine::Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = unmaskSortingOrder;
    unmaskedObjects.emplace_back(&canvas);
}

void MaskUI::Unmask() {
    if (content && isMasked_) SimpleAnimationExtensions::SetInactiveWithAnimation(content);
    isMasked_ = false;
    // Runs at once, while the dimming is still fading, so lit elements drop back to their former
    // order during the fade-out.
    ClearObjects();
}

void MaskUI::ClearObjects() {
    // The references may be empty by now if an element was destroyed while lit.
    for (auto& canvas : unmaskedObjects)
        if (canvas) engine::GameObject::Destroy(canvas.get());
    unmaskedObjects.clear();
    for (auto& raised : raisedCanvases_) {
        if (auto* canvas = raised.canvas.get()) {
            canvas->overrideSorting = raised.overrideSorting;
            canvas->sortingOrder = raised.sortingOrder;
        }
    }
    raisedCanvases_.clear();
}

void MaskUI::BuildPrefab(engine::GameObject& globalCanvas) {
    using namespace Features::SimpleAnimation::CoreModule;
    auto& maskObject = engine::GameObject::CreateUI("MaskUI", &globalCanvas);
    maskObject.rectTransform()->Stretch();
    auto& mask = maskObject.AddComponent<MaskUI>();
    auto& dim = engine::GameObject::CreateUI("content", &maskObject);
    dim.rectTransform()->Stretch();
    dim.AddComponent<engine::CanvasGroup>();
    dim.AddComponent<engine::Image>().color = {0, 0, 0, 0.6f};
    ShowHidePanel::Make(dim);
    dim.AddComponent<OnEnableAnimations::OnEnableCanvasGroupFadeAnimation>().settings.animationTime = 0.25f;
    dim.AddComponent<OnDisableAnimations::OnDisableCanvasGroupFadeAnimation>().settings.animationTime = 0.2f;
    dim.SetActive(false);
    mask.content = &dim;
}

}  // namespace catnook

/*
 * Builds the cross marker: a root that gets positioned, and a content child stretched over it that
 * is shown and hidden.
 */
#include "game/UI/GameplayLevelUI/MissCrossFloatingView.h"

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/UI/ShowHidePanel.h"

namespace catnook {

void MissCrossFloatingView::BuildPrefab(engine::GameObject& root) {
    auto& view = root.AddComponent<MissCrossFloatingView>();
    root.rectTransform()->sizeDelta = {120, 120};
    auto& content = engine::GameObject::CreateUI("content", &root);
    content.rectTransform()->Stretch();
    auto& cross = content.AddComponent<engine::Image>();
    cross.sprite = "close";
    cross.color = {0.9f, 0.25f, 0.22f, 1};
    // The cross lies where the player has just tapped, so it must not catch the next tap.
    cross.raycastTarget = false;
    ShowHidePanel::Make(content);
    view.content = &content;
}

}  // namespace catnook

/*
 * Builds the lost-life marker in two levels: the root carries the view and its place, the content
 * child carries the label and is shown and hidden.
 */
#include "game/UI/GameplayLevelUI/MissLifeFloatingView.h"

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Label.h"
#include "game/UI/ShowHidePanel.h"

namespace catnook {

void MissLifeFloatingView::BuildPrefab(engine::GameObject& root) {
    auto& view = root.AddComponent<MissLifeFloatingView>();
    root.rectTransform()->sizeDelta = {160, 110};
    auto& content = engine::GameObject::CreateUI("content", &root);
    content.rectTransform()->Stretch();
    auto& label = content.AddComponent<engine::Label>();
    label.text = "-1";
    label.fontSize = 72;
    label.color = {0.9f, 0.25f, 0.22f, 1};
    // The marker is only for looking at, so taps go past it to what lies beneath.
    label.raycastTarget = false;
    ShowHidePanel::Make(content);
    view.content = &content;
}

}  // namespace catnook

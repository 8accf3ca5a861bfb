/*
 * Fills in and shows a text panel; hiding it comes from the base class. BuildPrefab nests three
 * levels: the root that is positioned, the content that is switched on and off, and the text
 * inside it.
 */
#include "game/UI/Global/Floating/InfoFloatingView.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace catnook {

namespace {
// The text keeps clear of the panel's rounded edge.
constexpr float kTextInset = 30;
}  // namespace

void InfoFloatingView::Show(const std::string& infoTextValue) {
    // Set before the content comes on, so a reused view does not appear with its previous text.
    if (infoText) infoText->text = infoTextValue;
    ShowContent();
}

void InfoFloatingView::BuildPrefab(engine::GameObject& root) {
    auto& view = root.AddComponent<InfoFloatingView>();
    // Hangs below and right of its point, which lies beside what the text explains.
    root.rectTransform()->pivot = {0, 1};
    root.rectTransform()->sizeDelta = {640, 250};
    auto& content = engine::GameObject::CreateUI("content", &root);
    content.rectTransform()->Stretch();
    auto& panel = content.AddComponent<engine::Image>();
    panel.sprite = "panel";
    panel.color = {1, 0.97f, 0.9f, 1};
    panel.raycastTarget = false;
    auto& textObject = engine::GameObject::CreateUI("infoText", &content);
    auto* textRect = textObject.rectTransform();
    textRect->Stretch();
    // On a stretched rect sizeDelta is added to the parent's size: 640 by 250 less 60 each way
    // leaves 580 by 190 for the text.
    textRect->sizeDelta = {-2 * kTextInset, -2 * kTextInset};
    auto& label = textObject.AddComponent<engine::Label>();
    label.color = {0.35f, 0.23f, 0.18f, 1};
    label.fontSize = 38;
    label.shrinkToFit = true;
    label.minFontSize = 22;
    label.raycastTarget = false;
    view.content = &content;
    view.infoText = &label;
}

}  // namespace catnook

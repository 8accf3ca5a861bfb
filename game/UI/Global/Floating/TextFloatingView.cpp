/*
 * Puts text into a label, picks its font sizing and then shows the content held by the base class.
 * The counter prefab is the plain text prefab built first and then enlarged and recoloured, so a
 * change to BuildPrefab reaches both.
 */
#include "game/UI/Global/Floating/TextFloatingView.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Label.h"

namespace catnook {

void TextFloatingView::Show(const std::string& textValue, float custonFontSize) {
    if (text) {
        text->text = textValue;
        text->autoSize = custonFontSize == -1;
        // A self-sizing label keeps whatever fontSize it had before.
        if (!text->autoSize) text->fontSize = custonFontSize;
    }
    ShowContent();
}

void TextFloatingView::BuildPrefab(engine::GameObject& root) {
    auto& view = root.AddComponent<TextFloatingView>();
    root.rectTransform()->sizeDelta = {700, 120};
    auto& content = engine::GameObject::CreateUI("content", &root);
    content.rectTransform()->Stretch();
    auto& label = content.AddComponent<engine::Label>();
    label.fontSize = 48;
    label.raycastTarget = false;
    view.content = &content;
    view.text = &label;
}

void TextFloatingView::BuildCounterPrefab(engine::GameObject& root) {
    BuildPrefab(root);
    root.rectTransform()->sizeDelta = {600, 600};
    auto& view = *root.GetComponent<TextFloatingView>();
    view.text->fontSize = 350;
    view.text->color = {1.0f, 0.95f, 0.84f, 1};
}

}  // namespace catnook

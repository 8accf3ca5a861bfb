#include "game/UI/Global/Floating/InfoFloatingView.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace catnook {

void InfoFloatingView::Show(const std::string& infoTextValue) {
    if (infoText) infoText->text = infoTextValue;
    ShowContent();
}

void InfoFloatingView::BuildPrefab(engine::GameObject& root) {
    auto& view = root.AddComponent<InfoFloatingView>();
    root.rectTransform()->sizeDelta = {560, 220};
    auto& content = engine::GameObject::CreateUI("Content", &root);
    content.rectTransform()->Stretch();
    auto& panel = content.AddComponent<engine::Image>();
    panel.color = {1, 0.97f, 0.9f, 1};
    panel.raycastTarget = false;
    auto& textObject = engine::GameObject::CreateUI("InfoText", &content);
    textObject.rectTransform()->Stretch();
    auto& label = textObject.AddComponent<engine::Label>();
    label.color = {0.25f, 0.2f, 0.3f, 1};
    label.fontSize = 34;
    label.raycastTarget = false;
    view.content = &content;
    view.infoText = &label;
}

}  // namespace catnook

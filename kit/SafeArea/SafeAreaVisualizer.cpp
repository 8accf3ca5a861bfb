#include "kit/SafeArea/SafeAreaVisualizer.h"

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "kit/SafeArea/SafeArea.h"

namespace kit {

namespace {
void Span(engine::RectTransform* panel, glm::vec2 min, glm::vec2 max) {
    if (!panel) return;
    panel->Stretch();
    panel->anchorMin = min;
    panel->anchorMax = max;
}
}  // namespace

void SafeAreaVisualizer::ShowOverlay() {
    auto& root = engine::GameObject::Create("[SafeAreaVisualizer]");
    engine::GameObject::DontDestroyOnLoad(&root);
    auto& canvasObject = engine::GameObject::CreateUI("canvas", &root);
    canvasObject.AddComponent<engine::Canvas>().sortingOrder = 100;
    auto& visualizer = canvasObject.AddComponent<SafeAreaVisualizer>();
    auto panel = [&](const char* name, glm::vec4 colour) {
        auto& object = engine::GameObject::CreateUI(name, &canvasObject);
        auto& image = object.AddComponent<engine::Image>();
        image.color = colour;
        image.raycastTarget = false;
        return object.rectTransform();
    };
    visualizer.topPanel = panel("topPanel", {0.9f, 0.2f, 0.2f, 0.35f});
    visualizer.safeAreaPanel = panel("safeAreaPanel", {0.2f, 0.8f, 0.3f, 0.08f});
    visualizer.bottomPanel = panel("bottomPanel", {0.9f, 0.2f, 0.2f, 0.35f});
}

void SafeAreaVisualizer::Update() {
    SafeArea::Refresh();
    const glm::vec2 min = SafeArea::AnchorMin(), max = SafeArea::AnchorMax();
    Span(topPanel, {0, max.y}, {1, 1});
    Span(safeAreaPanel, min, max);
    Span(bottomPanel, {0, 0}, {1, min.y});
}

}  // namespace kit

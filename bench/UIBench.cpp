// Cost of a menu-sized canvas per frame: 200 UI elements in three scroll views (two of them
// filled by layout groups, a column and a grid), one of them coasting after a fling, laid out
// by a frame and raycast where the pointer is.

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIRaycast.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

engine::GameObject& Element(engine::GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size) {
    auto& o = engine::GameObject::CreateUI(name, &parent);
    auto* r = o.rectTransform();
    r->anchorMin = r->anchorMax = r->pivot = {0, 1};
    r->anchoredPosition = at;
    r->sizeDelta = size;
    return o;
}

engine::ScrollRect& ScrollView(engine::GameObject& canvas, glm::vec2 at, glm::vec2 size) {
    auto& view = Element(canvas, "scrollView", at, size);
    view.AddComponent<engine::Image>();
    view.AddComponent<engine::RectMask>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.content = &Element(view, "content", {0, 0}, {size.x, 3000});
    return scroll;
}

// A row or cell: a backdrop and its caption (two elements).
void Item(engine::GameObject& parent, int i) {
    auto& row = Element(parent, "item", {0, 0}, {440, 120});
    row.AddComponent<engine::Image>();
    auto& caption = engine::GameObject::CreateUI("caption", &row);
    caption.rectTransform()->Stretch();
    caption.AddComponent<engine::Label>().text = "Level " + std::to_string(i);
}

void BuildMenu() {
    auto& canvas = engine::GameObject::CreateUI("menuCanvas");
    canvas.AddComponent<engine::Canvas>();
    // A header with four buttons and their captions, and a backdrop: 9 elements.
    auto& header = Element(canvas, "header", {0, 0}, {1080, 200});
    header.AddComponent<engine::Image>();
    for (int i = 0; i < 4; ++i) {
        auto& b = Element(header, "button", {20 + 260.0f * i, -20}, {240, 160});
        b.AddComponent<engine::Image>();
        auto& caption = engine::GameObject::CreateUI("caption", &b);
        caption.rectTransform()->Stretch();
        caption.AddComponent<engine::Label>().text = "Tab";
    }
    // Three scroll views (3 viewports): a column of 40 items, a grid of 40, and 28 loose images.
    auto& column = ScrollView(canvas, {20, -220}, {480, 1200});
    auto& columnGroup = column.content->AddComponent<engine::LayoutGroup>();
    columnGroup.spacing = {0, 10};
    for (int i = 0; i < 40; ++i) Item(*column.content, i);

    auto& grid = ScrollView(canvas, {540, -220}, {520, 1200});
    auto& gridGroup = grid.content->AddComponent<engine::LayoutGroup>();
    gridGroup.direction = engine::LayoutGroup::Direction::Grid;
    gridGroup.cellSize = {240, 160};
    gridGroup.spacing = {10, 10};
    for (int i = 0; i < 40; ++i) Item(*grid.content, i);

    auto& strip = ScrollView(canvas, {20, -1440}, {1040, 400});
    strip.horizontal = true;
    strip.vertical = false;
    strip.content->rectTransform()->sizeDelta = {4000, 400};
    for (int i = 0; i < 28; ++i)
        Element(*strip.content, "badge", {140.0f * i, -20}, {120, 120}).AddComponent<engine::Image>();
}

void BM_MenuCanvasLayoutAndRaycast(benchmark::State& state) {
    engine::Log::SilenceStandardError(true);
    engine::Application::Reset();
    engine::Engine engine;
    engine.registry().Register("Menu", [](engine::Scene&) { BuildMenu(); });
    engine.scenes().LoadScene("Menu");
    for (int i = 0; i < 3; ++i) engine.Step(kFrame);
    if (engine::Graphic::Enabled().size() != 200) {
        state.SkipWithError("the menu does not have 200 elements");
        return;
    }
    // The column coasts after a fling, so its content moves every frame.
    engine::ScrollRect* column = nullptr;
    for (auto* root : engine.scenes().GetActiveScene()->GetRootGameObjects())
        if (!column) column = root->GetComponentInChildren<engine::ScrollRect>();
    column->BeginDrag({200, 900});
    engine.Step(kFrame);
    column->Drag({200, 960});
    column->EndDrag();

    std::size_t hits = 0;
    for (auto _ : state) {
        engine.Step(kFrame);
        hits += engine::UIRaycast::RaycastAll({260, 1300}).size();
        benchmark::ClobberMemory();
    }
    state.counters["elements"] = static_cast<double>(engine::Graphic::Enabled().size());
    state.counters["hitsPerFrame"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
    engine::Log::SilenceStandardError(false);
}
BENCHMARK(BM_MenuCanvasLayoutAndRaycast)->Unit(benchmark::kMicrosecond);

}  // namespace

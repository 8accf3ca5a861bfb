#include "engine/ui/UIRaycast.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

std::size_t IndexInParent(const GameObject& o) {
    auto* parent = o.parent();
    if (!parent) return 0;
    for (std::size_t i = 0; i < parent->childCount(); ++i)
        if (&parent->GetChild(i) == &o) return i;
    return 0;
}

struct Hit {
    GameObject* object;
    int sortingOrder;
    // Child indices from the outermost canvas down, led by that canvas's place among canvases:
    // a larger path is drawn later, so it lies on top.
    std::vector<std::size_t> path;
};

// Where the graphic's object draws, or false when it is under no canvas.
bool Place(GameObject& o, Hit& hit) {
    const Canvas* outermost = nullptr;
    const Canvas* sorting = nullptr;
    for (GameObject* a = &o; a; a = a->parent()) {
        hit.path.push_back(IndexInParent(*a));
        if (auto* c = a->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) {
            outermost = c;
            if (!sorting && c->overrideSorting) sorting = c;
        }
    }
    if (!outermost) return false;
    auto& canvases = Canvas::Enabled();
    std::size_t depth = 0;
    for (GameObject* a = &o; a != &outermost->gameObject(); a = a->parent()) ++depth;
    hit.path.resize(depth);
    std::reverse(hit.path.begin(), hit.path.end());
    hit.path.insert(
        hit.path.begin(),
        static_cast<std::size_t>(std::find(canvases.begin(), canvases.end(), outermost) - canvases.begin()));
    hit.sortingOrder = (sorting ? sorting : outermost)->sortingOrder;
    return true;
}

}  // namespace

Rect UIRaycast::ScreenRect(const GameObject& object) {
    Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    auto* rect = object.rectTransform();
    // An outermost canvas is the screen; canvases nested in it are laid out like any element.
    if (!rect) return screen;
    if (object.GetComponent<Canvas>() &&
        !(object.parent() && object.parent()->GetComponentInParent<Canvas>()))
        return screen;
    Rect parent = object.parent() ? ScreenRect(*object.parent()) : screen;
    Rect r = rect->RectIn({parent.width, parent.height});
    r.x += parent.x;
    r.y += parent.y;
    return r;
}

std::vector<GameObject*> UIRaycast::RaycastAll(glm::vec2 screenPosition) {
    std::vector<Hit> hits;
    for (auto* graphic : Graphic::Enabled()) {
        if (!graphic->raycastTarget) continue;
        GameObject& o = graphic->gameObject();
        if (!o.rectTransform() || !ScreenRect(o).Contains(screenPosition)) continue;
        if (!CanvasGroup::EffectiveFor(o).blocksRaycasts) continue;
        if (std::any_of(hits.begin(), hits.end(), [&](const Hit& h) { return h.object == &o; })) continue;
        Hit hit{&o, 0, {}};
        if (Place(o, hit)) hits.push_back(std::move(hit));
    }
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder > b.sortingOrder : a.path > b.path;
    });
    std::vector<GameObject*> result;
    result.reserve(hits.size());
    for (auto& h : hits) result.push_back(h.object);
    return result;
}

}  // namespace engine

#include "engine/ui/UIRaycast.h"

#include <algorithm>
#include <iterator>

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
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

// The outermost canvas's scale: its reference layout fitted to the screen, or to the part of it
// that a canvas laid out by its own rectangle covers.
float CanvasScale(const Canvas& canvas, glm::vec2 screen) {
    const auto* rect = canvas.gameObject().rectTransform();
    if (!canvas.layoutOwnRect || !rect) return canvas.scaler.ScaleFactor(screen);
    const Rect area = rect->RectIn(screen);
    return canvas.scaler.ScaleFactor({area.width, area.height});
}

}  // namespace

float UIRaycast::ScaleOf(const GameObject& object) {
    const Canvas* outermost = nullptr;
    for (const GameObject* a = &object; a; a = a->parent())
        if (auto* c = a->GetComponent<Canvas>()) outermost = c;
    const glm::vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    return outermost ? CanvasScale(*outermost, screen) : 1.0f;
}

Rect UIRaycast::ScreenRect(const GameObject& object) {
    // The chain from the object up to its outermost canvas, laid out top down in layout units.
    const GameObject* chain[64];
    std::size_t depth = 0;
    std::size_t top = 0;
    const Canvas* outermost = nullptr;
    for (const GameObject* a = &object; a && depth < std::size(chain); a = a->parent()) {
        if (auto* c = a->GetComponent<Canvas>()) {
            outermost = c;
            top = depth;
        }
        chain[depth++] = a;
    }
    const glm::vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    const float scale = outermost ? CanvasScale(*outermost, screen) : 1.0f;
    const Rect full{0, 0, screen.x / scale, screen.y / scale};
    // An outermost canvas is the screen (or, laid out by its own rectangle, its anchored part of
    // it); canvases nested in it are laid out like any element.
    // A scaled element (a panel popping in) scales around its pivot, its subtree with it: each
    // rectangle is laid out in its parent's unscaled units, then mapped by the scale gathered so far.
    Rect r = full;
    glm::vec2 parentSize{full.width, full.height};  // unscaled
    glm::vec2 gathered{1.0f, 1.0f};
    const std::size_t first = outermost ? top + (outermost->layoutOwnRect ? 1 : 0) : depth;
    for (std::size_t i = first; i-- > 0;) {
        auto* rect = chain[i]->rectTransform();
        if (!rect) {
            r = full;
            parentSize = {full.width, full.height};
            gathered = {1.0f, 1.0f};
            continue;
        }
        const Rect local = rect->RectIn(parentSize);
        Rect inner{r.x + local.x * gathered.x, r.y + local.y * gathered.y, local.width * gathered.x,
                   local.height * gathered.y};
        const glm::vec2 own{rect->localScale.x, rect->localScale.y};
        if (own != glm::vec2(1.0f)) {
            const glm::vec2 pivot{inner.x + inner.width * rect->pivot.x,
                                  inner.y + inner.height * rect->pivot.y};
            inner.width *= own.x;
            inner.height *= own.y;
            inner.x = pivot.x - inner.width * rect->pivot.x;
            inner.y = pivot.y - inner.height * rect->pivot.y;
            gathered *= own;
        }
        parentSize = {local.width, local.height};
        r = inner;
    }
    if (!object.rectTransform()) r = full;
    return {r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

bool UIRaycast::Clipped(const GameObject& object, glm::vec2 screenPosition) {
    for (const GameObject* a = object.parent(); a; a = a->parent())
        if (auto* mask = a->GetComponent<RectMask>(); mask && mask->isActiveAndEnabled())
            if (!ScreenRect(*a).Contains(screenPosition)) return true;
    return false;
}

std::vector<GameObject*> UIRaycast::RaycastAll(glm::vec2 screenPosition) {
    std::vector<Hit> hits;
    for (auto* graphic : Graphic::Enabled()) {
        if (!graphic->raycastTarget) continue;
        GameObject& o = graphic->gameObject();
        if (!o.rectTransform() || !ScreenRect(o).Contains(screenPosition)) continue;
        if (Clipped(o, screenPosition)) continue;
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

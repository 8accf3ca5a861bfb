#include "engine/ui/UIRaycast.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

bool IsRaycastTarget(const GameObject& o) {
    if (auto* image = o.GetComponent<Image>(); image && image->enabled() && image->raycastTarget) return true;
    if (auto* label = o.GetComponent<Label>(); label && label->enabled() && label->raycastTarget) return true;
    return false;
}

struct Hit {
    GameObject* object;
    int sortingOrder;
    std::size_t order;
};

void Collect(GameObject& o, int sortingOrder, glm::vec2 point, std::vector<Hit>& hits, std::size_t& order) {
    if (!o.activeSelf()) return;
    if (auto* canvas = o.GetComponent<Canvas>(); canvas && canvas->overrideSorting)
        sortingOrder = canvas->sortingOrder;
    ++order;
    if (o.rectTransform() && IsRaycastTarget(o) && CanvasGroup::EffectiveFor(o).blocksRaycasts &&
        UIRaycast::ScreenRect(o).Contains(point))
        hits.push_back({&o, sortingOrder, order});
    for (std::size_t i = 0; i < o.childCount(); ++i) Collect(o.GetChild(i), sortingOrder, point, hits, order);
}

void CollectScene(const Scene& scene, glm::vec2 point, std::vector<Hit>& hits, std::size_t& order) {
    for (auto* root : scene.GetRootGameObjects())
        for (auto* canvas : root->GetComponentsInChildren<Canvas>()) {
            // Nested canvases are reached through their outermost canvas.
            if (canvas->gameObject().parent() &&
                canvas->gameObject().parent()->GetComponentInParent<Canvas>())
                continue;
            Collect(canvas->gameObject(), canvas->sortingOrder, point, hits, order);
        }
}

}  // namespace

Rect UIRaycast::ScreenRect(const GameObject& object) {
    Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    auto* rect = object.rectTransform();
    if (!rect || object.GetComponent<Canvas>()) return screen;
    Rect parent = object.parent() ? ScreenRect(*object.parent()) : screen;
    Rect r = rect->RectIn({parent.width, parent.height});
    r.x += parent.x;
    r.y += parent.y;
    return r;
}

std::vector<GameObject*> UIRaycast::RaycastAll(glm::vec2 screenPosition) {
    std::vector<Hit> hits;
    if (!Engine::Exists()) return {};
    auto& scenes = Engine::Current().scenes();
    std::size_t order = 0;
    CollectScene(scenes.persistentScene(), screenPosition, hits, order);
    for (auto* scene : scenes.loadedScenes()) CollectScene(*scene, screenPosition, hits, order);
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder > b.sortingOrder : a.order > b.order;
    });
    std::vector<GameObject*> result;
    result.reserve(hits.size());
    for (auto& h : hits) result.push_back(h.object);
    return result;
}

}  // namespace engine

/*
 * Works out from the live UI tree what a player can see and press. The enabled canvases are
 * flattened into one list of active objects in drawing order, and the listings of buttons and
 * texts filter that list. Path lookups go another way: they walk the scenes from their roots, so
 * they also find buttons that are off screen or covered. Nothing is kept between calls, so a
 * result describes the UI at the moment of asking.
 */
#include "app/UIListing.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRaycast.h"

namespace catnook::app {

namespace {

// A disabled canvas must not count here: DrawOrder takes its roots from the enabled ones, so a
// subtree skipped for a disabled canvas would be listed nowhere.
bool StartsOwnSorting(const engine::GameObject& object) {
    auto* canvas = object.GetComponent<engine::Canvas>();
    return canvas && canvas->enabled() && canvas->overrideSorting;
}

// An inactive object ends the walk for its whole subtree. Children that sort on their own are
// passed over because DrawOrder walks them as roots; entering them here would list them twice and
// in the wrong place.
void Walk(engine::GameObject& object, std::vector<engine::GameObject*>& out) {
    if (!object.activeInHierarchy()) return;
    out.push_back(&object);
    for (std::size_t i = 0; i < object.childCount(); ++i)
        if (!StartsOwnSorting(object.GetChild(i))) Walk(object.GetChild(i), out);
}

// UI objects in the order they are drawn: canvases by sorting order (a canvas that sorts on its
// own among them), each subtree depth first.
std::vector<engine::GameObject*> DrawOrder() {
    std::vector<engine::Canvas*> roots;
    for (engine::Canvas* canvas : engine::Canvas::Enabled()) {
        const engine::GameObject* parent = canvas->gameObject().parent();
        const bool nested = parent && parent->GetComponentInParent<engine::Canvas>() != nullptr;
        if (!nested || canvas->overrideSorting) roots.push_back(canvas);
    }
    // The sort must be stable: canvases with equal orders keep their sequence from Enabled().
    // Orders 5, 0, 5 become 0, then the first 5, then the second.
    std::stable_sort(roots.begin(), roots.end(),
                     [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<engine::GameObject*> order;
    for (auto* canvas : roots) Walk(canvas->gameObject(), order);
    return order;
}

bool OnScreen(const engine::GameObject& object) {
    const engine::Rect r = engine::UIRaycast::ScreenRect(object);
    // Any overlap is enough, but touching an edge is not. With x = -50, a width of 60 leaves 10
    // units showing and passes; a width of 50 gives 0 and fails.
    return r.width > 0 && r.height > 0 && r.x < static_cast<float>(engine::Screen::width()) &&
           r.y < static_cast<float>(engine::Screen::height()) && r.x + r.width > 0 && r.y + r.height > 0;
}

// The names are views into `path`, so its string must outlive them. An empty path gives one empty
// name, not an empty list, and a trailing slash gives an empty last name.
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> names;
    for (std::size_t start = 0;;) {
        const std::size_t slash = path.find('/', start);
        names.push_back(path.substr(start, slash == std::string_view::npos ? slash : slash - start));
        if (slash == std::string_view::npos) return names;
        start = slash + 1;
    }
}

// The last name must be the object's own; the rest are matched going up. For "screen/openButton"
// with a "content" between, next starts at 1, "content" leaves it alone and "screen" brings it to
// 0. Taking the nearest match each time leaves the most ancestors for the remaining names.
bool PathNames(const engine::GameObject& object, const std::vector<std::string_view>& names) {
    if (names.empty() || object.name() != names.back()) return false;
    std::size_t next = names.size() - 1;
    for (const engine::GameObject* a = object.parent(); a && next > 0; a = a->parent())
        if (a->name() == names[next - 1]) --next;
    return next == 0;
}

std::vector<engine::Scene*> EveryScene(engine::Engine& engine) {
    auto scenes = engine.scenes().loadedScenes();
    scenes.push_back(&engine.scenes().persistentScene());
    return scenes;
}

}  // namespace

std::string UIListing::PathOf(const engine::GameObject& object) {
    std::vector<const engine::GameObject*> chain;
    for (const engine::GameObject* a = &object; a; a = a->parent()) {
        // The outermost canvas ends the climb and stays out of the path, while a nested canvas is
        // named like any other object. For the outermost canvas itself the path is empty.
        if (a->GetComponent<engine::Canvas>() &&
            !(a->parent() && a->parent()->GetComponentInParent<engine::Canvas>()))
            break;
        chain.push_back(a);
    }
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->name();
    }
    return path;
}

bool UIListing::ReachableByTap(const engine::Button& button, const engine::GameObject** cover) {
    // A hit on a child of the button counts too, since the search for a Button goes up from the
    // object hit.
    const auto hits =
        engine::UIRaycast::RaycastAll(engine::UIRaycast::ScreenRect(button.gameObject()).center());
    const engine::GameObject* top = hits.empty() ? nullptr : hits.front();
    const bool reached = top && top->GetComponentInParent<engine::Button>() == &button;
    if (cover) *cover = reached ? nullptr : top;
    return reached;
}

std::vector<std::string> UIListing::Buttons(engine::Engine&) {
    std::vector<const engine::GameObject*> buttons;
    for (engine::GameObject* object : DrawOrder())
        if (auto* b = object->GetComponent<engine::Button>();
            b && b->IsInteractable() && OnScreen(*object) && ReachableByTap(*b))
            buttons.push_back(object);
    std::reverse(buttons.begin(), buttons.end());  // drawn last lies on top
    std::map<std::string, int> uses;
    // Counted over the listed buttons only, before any name is written, so that all sharers of a
    // name get their path and not just the later ones.
    for (auto* b : buttons) ++uses[b->name()];
    std::vector<std::string> names;
    for (auto* b : buttons) names.push_back(uses[b->name()] > 1 ? PathOf(*b) : b->name());
    return names;
}

std::vector<std::string> UIListing::Texts(engine::Engine&, Wording wording) {
    std::vector<std::string> texts;
    for (engine::GameObject* object : DrawOrder()) {
        auto* label = object->GetComponent<engine::Label>();
        // The shown text decides whether a label is listed, even when the source wording is asked
        // for.
        if (!label || !label->enabled() || label->Shown().empty() || label->color.a <= 0) continue;
        if (engine::CanvasGroup::EffectiveFor(*object).alpha <= 0 || !OnScreen(*object)) continue;
        std::string plain;
        // A flag and not plain.empty(), so that an empty first line still gets its line break:
        // lines "" and "b" give a break followed by "b".
        bool firstLine = true;
        for (const auto& line :
             engine::RichText::Parse(wording == Wording::Shown ? label->Shown() : label->text)) {
            if (!firstLine) plain += '\n';
            firstLine = false;
            for (const auto& run : line) plain += run.text;
        }
        texts.push_back(std::move(plain));
    }
    return texts;
}

std::vector<engine::Button*> UIListing::Matching(engine::Engine& engine, const std::string& path) {
    return Matching(Interactable(engine), path);
}

std::vector<engine::Button*> UIListing::Interactable(engine::Engine& engine) {
    std::vector<engine::Button*> found;
    for (auto* scene : EveryScene(engine))
        for (auto* root : scene->GetRootGameObjects())
            for (auto* button : root->GetComponentsInChildren<engine::Button>(true))
                if (button->IsInteractable()) found.push_back(button);
    return found;
}

std::vector<engine::Button*> UIListing::Matching(const std::vector<engine::Button*>& buttons,
                                                 const std::string& path) {
    // Split once for all the buttons; the result keeps the order of `buttons`.
    const auto names = Split(path);
    std::vector<engine::Button*> found;
    for (auto* button : buttons)
        if (PathNames(button->gameObject(), names)) found.push_back(button);
    return found;
}

}  // namespace catnook::app

/*
 * Spawns pooled messages and reward flights under one overlay layer and hands each to its view
 * component. Callers pass points in screen pixels; SpawnAt anchors the new view at the bottom left
 * and divides by the canvas scale, so the views work in layout units. Info and text labels are
 * switched off, shown and returned for the caller to hide, while warnings and flights run by
 * themselves. A warning given no point first measures what is on screen and takes the least
 * covered of a fixed series of spots.
 */
#include "game/UI/Global/Floating/FloatingUI.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRaycast.h"
#include "game/UI/Global/Floating/HintRewardFloatingView.h"
#include "game/UI/Global/Floating/InfoFloatingView.h"
#include "game/UI/Global/Floating/SettingFloatingAnimalCollectableView.h"
#include "game/UI/Global/Floating/TextFloatingView.h"
#include "game/UI/Global/Floating/WarningFloatingView.h"

namespace catnook {

namespace {
// The spawned view with its content switched off, so showing it starts from hidden.
template <class View>
View* Hidden(engine::GameObject* object) {
    // A failed spawn and a prefab without the component both come out as null, so callers need
    // only one check.
    auto* view = object ? object->GetComponent<View>() : nullptr;
    if (view && view->content) view->content->SetActive(false);
    return view;
}

// Moves a view that would stick out of the screen back inside it, a margin from the edge.
void KeepOnScreen(engine::GameObject& view) {
    constexpr float kMargin = 24;
    auto* rect = view.rectTransform();
    if (!rect) return;
    const float scale = engine::UIRaycast::ScaleOf(view);
    const glm::vec2 screen{static_cast<float>(engine::Screen::width()) / scale,
                           static_cast<float>(engine::Screen::height()) / scale};
    const glm::vec2 size = rect->sizeDelta;
    for (int axis = 0; axis < 2; ++axis) {
        // The limits are for the pivot, not the edges: on a screen 1080 units wide, a view 400
        // wide with its pivot at 0.5 may sit from 200 + 24 = 224 to 1080 - 200 - 24 = 856.
        const float low = size[axis] * rect->pivot[axis] + kMargin;
        const float high = screen[axis] - size[axis] * (1 - rect->pivot[axis]) - kMargin;
        // A view too large for the screen and its margins has low above high, which std::clamp
        // does not allow, so it keeps its position on that axis.
        if (low <= high) rect->anchoredPosition[axis] = std::clamp(rect->anchoredPosition[axis], low, high);
    }
}

// What a floating message should not cover: the titles and buttons on screen, which it must
// not hide, and the panels, which it had better leave whole where there is room.
struct Obstacles {
    std::vector<engine::Rect> titlesAndButtons;
    std::vector<engine::Rect> panels;
};

// The given layer is left out with everything below it, so a message still floating there does not
// push the next one away. A null layer leaves nothing out.
Obstacles ObstaclesOnScreen(const engine::GameObject* floatingLayer) {
    Obstacles obstacles;
    const float screenArea = static_cast<float>(engine::Screen::width()) * engine::Screen::height();
    auto shown = [floatingLayer](const engine::GameObject& object) {
        for (const auto* o = &object; o; o = o->parent()) {
            if (o == floatingLayer) return false;
            // One nearly transparent group anywhere up the chain is enough to drop the object.
            if (const auto* group = o->GetComponent<engine::CanvasGroup>(); group && group->alpha < 0.05f)
                return false;
        }
        return true;
    };
    auto add = [&](const engine::GameObject& object, std::vector<engine::Rect>& to) {
        if (!shown(object)) return;
        const engine::Rect r = engine::UIRaycast::ScreenRect(object);
        // A stretched label, button or panel is a layer, not a title.
        if (r.width > 0 && r.height > 0 && r.width * r.height < screenArea / 2) to.push_back(r);
    };
    auto& scenes = engine::Engine::Current().scenes();
    // This is a copy, so adding the persistent scene leaves the manager's own list alone.
    std::vector<engine::Scene*> all = scenes.loadedScenes();
    all.push_back(&scenes.persistentScene());
    for (auto* scene : all)
        for (auto* root : scene->GetRootGameObjects()) {
            for (auto* label : root->GetComponentsInChildren<engine::Label>())
                if (!label->text.empty()) add(label->gameObject(), obstacles.titlesAndButtons);
            // A button and the label on it are both added, so hiding a button's caption weighs
            // more than hiding its bare part.
            for (auto* button : root->GetComponentsInChildren<engine::Button>())
                add(button->gameObject(), obstacles.titlesAndButtons);
            // Panels are recognised by this sprite name alone; a window drawn with another sprite
            // does not count.
            for (auto* image : root->GetComponentsInChildren<engine::Image>())
                if (image->sprite == "panel") add(image->gameObject(), obstacles.panels);
        }
    return obstacles;
}

float Overlap(const engine::Rect& a, const engine::Rect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    // Both sides are tested because two negative ones would multiply to a positive area. Squares
    // of 10 at (0, 0) and (6, 8) give 4 * 2 = 8.
    return w > 0 && h > 0 ? w * h : 0;
}
}  // namespace

// Scores each spot by the area it would cover and returns the first that covers nothing, else the
// least covered. If the message fits nowhere, as in a window narrower than itself, the centre at
// 70% of the height comes back unscored.
glm::vec3 FloatingUI::WarningPoint() const {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    const float scale = engine::UIRaycast::ScaleOf(content ? *content : gameObject());
    const glm::vec2 size = WarningFloatingView::kSize * scale;
    // While it reads: its pop and hold, and the first half of its drift before it fades out.
    const float reach = WarningFloatingView::kDrift * scale / 2;
    const Obstacles obstacles = ObstaclesOnScreen(content);
    auto cover = [&](const engine::Rect& way, const std::vector<engine::Rect>& rects) {
        float sum = 0;
        for (const auto& r : rects) sum += Overlap(way, r);
        return sum;
    };
    glm::vec3 best{width / 2, 0.7f * height, 0};
    // Titles and buttons first, panels after: a message never hides a title to spare a panel.
    std::pair<float, float> bestCover{-1, -1};
    // Down the middle, from the usual 70% of the height outwards a tenth of the message's height at
    // a time; then, in a window wide enough, down its left and right edges.
    const float side = size.x / 2 + size.y / 4;
    for (float x : {width / 2, side, width - side}) {
        // A side column counts only when it is a full message width from the middle one: at scale
        // 1, in windows at least 2775 pixels wide.
        if (x != width / 2 && std::abs(x - width / 2) < size.x) continue;
        if (x - size.x / 2 < 0 || x + size.x / 2 > width) continue;
        for (int step = 0; step < 64; ++step) {
            // The integer division gives 0, 1, 1, 2, 2 and the sign alternates, so at scale 1 the
            // offsets run 0, -15, 15, -30, 30 and end at -480.
            const float offset = static_cast<float>((step + 1) / 2) * size.y / 10 * (step % 2 ? -1.0f : 1.0f);
            const float y = 0.7f * height + offset;
            // The drift goes upwards, so its reach is added at the top only. The search goes on
            // after a miss, since the next step lies on the other side and may still fit.
            if (y - size.y / 2 < 0 || y + size.y / 2 + reach > height) continue;
            const engine::Rect way{x - size.x / 2, y - size.y / 2, size.x, size.y + reach};
            const std::pair<float, float> covered{cover(way, obstacles.titlesAndButtons),
                                                  cover(way, obstacles.panels)};
            // Pairs compare by their first value, then their second, so {0, 500} beats {10, 0}. On
            // a tie the earlier spot stays, which is the one nearer the usual height and the
            // middle; a first value of -1 means nothing is scored yet.
            if (bestCover.first < 0 || covered < bestCover) {
                best = {x, y, 0};
                bestCover = covered;
            }
            if (covered == std::pair<float, float>{0, 0}) return best;
        }
    }
    return best;
}

engine::GameObject* FloatingUI::SpawnAt(const std::string& prefab, glm::vec3 screenPoint) {
    auto* view = engine::Engine::Current().pool().Spawn(prefab, glm::vec3{0.0f}, glm::quat(1, 0, 0, 0),
                                                        content ? content : &gameObject());
    if (!view) return nullptr;
    // The content fills the screen, so a point anchored at its bottom left is a screen position
    // (in layout units, which the canvas scales to pixels).
    if (auto* rect = view->rectTransform()) {
        // With both anchors on one point, sizeDelta is the view's full size, which KeepOnScreen
        // relies on.
        rect->anchorMin = rect->anchorMax = {0, 0};
        // At scale 0.5 the pixel (540, 1344) becomes (1080, 2688).
        rect->anchoredPosition = glm::vec2{screenPoint.x, screenPoint.y} / engine::UIRaycast::ScaleOf(*view);
    }
    return view;
}

void FloatingUI::AnimateWarning(const std::string& warningText) {
    AnimateWarning(warningText, WarningPoint());
}

void FloatingUI::AnimateWarning(const std::string& warningText, glm::vec3 startPoint) {
    auto* object = SpawnAt(warningFloatingViewPrefab, startPoint);
    auto* view = object ? object->GetComponent<WarningFloatingView>() : nullptr;
    if (!view) return;
    // SetUp must come before Animate, because it looks up the canvas group that Animate fades.
    view->SetUp(warningText);
    // SpawnAt has already converted the point to layout units, so it is read back instead of being
    // divided again.
    const auto at = object->rectTransform()->anchoredPosition;
    view->Animate({at.x, at.y, 0});
}

void FloatingUI::AnimateHintRewardCollect(glm::vec3 startPoint, glm::vec3 endPoint,
                                          std::function<void()> callback) {
    auto* object = SpawnAt(hintRewardFloatingViewPrefab, startPoint);
    auto* view = object ? object->GetComponent<HintRewardFloatingView>() : nullptr;
    if (!view) {
        // Calling an empty std::function throws, hence the test.
        if (callback) callback();
        return;
    }
    const float scale = engine::UIRaycast::ScaleOf(*object);
    view->Animate(glm::vec2{startPoint} / scale, glm::vec2{endPoint} / scale, std::move(callback));
}

void FloatingUI::AnimateSettingAnimalCollect(std::shared_ptr<CollectableData> collectableData,
                                             glm::vec3 startPoint, glm::vec3 endPoint, float duration,
                                             float startScale, float endScale) {
    auto* object = SpawnAt(settingFloatingAnimalCollectableViewPrefab, startPoint);
    auto* view = object ? object->GetComponent<SettingFloatingAnimalCollectableView>() : nullptr;
    if (!view) return;
    view->SetUp(std::move(collectableData));
    const float scale = engine::UIRaycast::ScaleOf(*object);
    // A third of the width in layout units: 1080 pixels at scale 0.5 give 720.
    const float bend = static_cast<float>(engine::Screen::width()) / 3 / scale;
    view->Animate(glm::vec2{startPoint} / scale, glm::vec2{endPoint} / scale, duration, startScale, endScale,
                  bend);
}

InfoFloatingView* FloatingUI::ShowInfoFloatingView(glm::vec3 screenPoint, const std::string& infoTextValue) {
    auto* view = Hidden<InfoFloatingView>(SpawnAt(infoFloatingViewPrefab, screenPoint));
    if (view) {
        // This adjusts the position SpawnAt wrote, so it has to follow the spawn; it runs before
        // Show so that the label appears in its final place.
        KeepOnScreen(view->gameObject());
        view->Show(infoTextValue);
    }
    return view;
}

TextFloatingView* FloatingUI::ShowTextFloatingView(glm::vec3 screenPoint, const std::string& textValue,
                                                   float custonFontSize) {
    return ShowTextFloatingView(textFloatingViewPrefab, screenPoint, textValue, custonFontSize);
}

TextFloatingView* FloatingUI::ShowTextFloatingView(const std::string& customCounterFloatingViewPrefab,
                                                   glm::vec3 screenPoint, const std::string& textValue,
                                                   float custonFontSize) {
    // The named prefab must carry a TextFloatingView, or the caller gets null. Unlike the info
    // label, the text is not pulled back inside the screen and stays exactly at its point.
    auto* view = Hidden<TextFloatingView>(SpawnAt(customCounterFloatingViewPrefab, screenPoint));
    if (view) view->Show(textValue, custonFontSize);
    return view;
}

}  // namespace catnook

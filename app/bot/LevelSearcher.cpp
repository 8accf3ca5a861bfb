#include "app/bot/LevelSearcher.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "app/UIListing.h"
#include "app/bot/BotHands.h"
#include "app/bot/LevelParts.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Screen.h"
#include "game/Systems/CameraSystem/GameplayLevelCameraController.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/FindSystem/FindPoint.h"
#include "game/Systems/InteractiveSystem/InteractiveProp.h"
#include "game/Systems/InteractiveSystem/InteractivePropManager.h"
#include "game/UI/GameplayLevelUI/HintUI.h"
#include "game/UI/Global/GlobalCanvas.h"
#include "game/UI/Global/TutorialUI.h"
#include "game/UI/UINames.h"

namespace catnook::app {

namespace {

// A player's pace, in game seconds.
constexpr double kGlance = 0.3;
constexpr int kGlancesPerView = 3;
// Chance to notice a cat in plain view and big on screen within one glance.
constexpr double kNoticeInPlainView = 0.45;
// The chance, at a glance that noticed no cat, of tapping a closed prop on screen to look behind it.
constexpr double kCuriosity = 0.2;
// A cat this wide on screen is as easy to spot as it gets.
constexpr float kBigPixels = 140;
// Zoom steps of a search, from the widest view to the closest, before it starts over.
constexpr int kZoomSteps = 2;

constexpr const char* kTapToContinue = "Tap To Continue";

const std::string kWandButton = std::string(UINames::kMagicWandUI) + "/" + UINames::kMagicWandRVButton;

}  // namespace

LevelSearcher::LevelSearcher(const BotOptions& options, const GameContent& content, BotHands& hands,
                             std::vector<std::vector<std::string>> campaign)
    : options_(options), content_(content), hands_(hands), sight_(content.levels, std::move(campaign)) {}

void LevelSearcher::Tap(glm::vec2 screen, double now) {
    hands_.Tap(screen, now);
    ++record_->taps;
}

void LevelSearcher::Play(engine::Engine& engine, const LevelParts& parts, BotAttempt& attempt,
                         BotLevelRecord& record, double now) {
    parts_ = &parts;
    play_ = &attempt;
    record_ = &record;
    BotAttempt& play = attempt;
    if (play.won) {
        hands_.WaitUntil(now + 0.5);
        return;
    }
    // Out of lives, or out of time in the daily puzzle: the fail screens offer a second chance.
    if (hands_.Listed(UINames::kTryAgainButton)) {
        if (options_.watchAds && hands_.Listed(UINames::kWatchRVButton) &&
            !hands_.Stale(UINames::kWatchRVButton))
            hands_.Press(UINames::kWatchRVButton, now, 1.0);
        else
            hands_.Press(UINames::kTryAgainButton, now, 1.0);
        return;
    }
    if (!play.find->isCanControll) {
        FollowTutorial(engine, now);
        return;
    }
    if (options_.watchAds && hands_.Listed(kWandButton) && !hands_.Stale(kWandButton)) {
        hands_.Press(kWandButton, now, 1.0);
        ++record.wandUses;
        return;
    }
    const auto* controller = parts.controller.get();
    const engine::Camera* camera = controller ? controller->MainCamera() : nullptr;
    if (!camera) {
        hands_.WaitUntil(now + 0.25);
        return;
    }
    play.lensRange = controller->ViewSizeRange();
    if (play.target) {
        TapTarget(*camera, now);
        return;
    }
    Glance(*camera);
    if (play.target) {
        // A moment to aim.
        hands_.WaitUntil(now + hands_.Between(0.15, 0.45));
        return;
    }
    if (TapCuriously(*camera, now)) return;
    if (now - play.lastFindAt >= options_.hintAfterSeconds && hands_.Listed(UINames::kHintButton)) {
        const auto* hint = parts.hint.get();
        const bool adBadge = hint && hint->hintRVContent && hint->hintRVContent->activeInHierarchy();
        if (!adBadge || options_.watchAds) {
            hands_.Press(UINames::kHintButton, now, 2.5);
            ++record.hints;
            // The search starts over from the hinted view.
            play.lastFindAt = now;
            return;
        }
    }
    if (++play.glancesHere >= kGlancesPerView) {
        play.glancesHere = 0;
        Explore(*camera, now);
        return;
    }
    hands_.WaitUntil(now + kGlance);
}

void LevelSearcher::FollowTutorial(engine::Engine& engine, double now) {
    // The tutorial asks for what its gestures show: a pinch, or the hint button lit over its fade.
    if (const auto* pointers = LevelParts::InScene<TutorialUI>(engine.scenes().persistentScene())) {
        if (pointers->zoomContent && pointers->zoomContent->activeInHierarchy()) {
            hands_.Pinch({engine::Screen::width() / 2.0f, engine::Screen::height() * 0.45f}, 300, 420, now);
            return;
        }
        if (pointers->fadeContent && pointers->fadeContent->activeInHierarchy() &&
            hands_.Listed(UINames::kHintButton)) {
            hands_.Press(UINames::kHintButton, now, 1.5);
            ++record_->hints;
            return;
        }
    }
    // A window opened by a stray tap (the settings) goes away again.
    if (hands_.Listed(UINames::kCloseButton)) {
        hands_.Press(UINames::kCloseButton, now, 0.8);
        return;
    }
    if (FollowPointer(engine, now)) return;
    // A message that waits for a tap anywhere.
    const auto texts = UIListing::Texts(engine, UIListing::Wording::Source);
    if (std::find(texts.begin(), texts.end(), kTapToContinue) != texts.end()) {
        hands_.Tap({engine::Screen::width() / 2.0f, engine::Screen::height() * 0.3f}, now);
        hands_.WaitUntil(now + hands_.Between(0.6, 1.0));
        return;
    }
    hands_.WaitUntil(now + 0.1);
}

bool LevelSearcher::FollowPointer(engine::Engine& engine, double now) {
    const auto* global = LevelParts::InScene<GlobalCanvas>(engine.scenes().persistentScene());
    const TutorialUI* pointers = global ? global->TutorialUI() : nullptr;
    if (!pointers) return false;
    auto shown = [](const engine::GameObject* pointer) { return pointer && pointer->activeInHierarchy(); };
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    const glm::vec2 centre{width / 2, height * 0.45f};
    if (shown(pointers->zoomContent)) {
        hands_.Pinch(centre, 300, 420, now);
        return true;
    }
    if (shown(pointers->moveContent)) {
        hands_.Drag(centre + glm::vec2{150, 0}, centre - glm::vec2{150, 0}, now);
        return true;
    }
    // The finger on the hint button: the only button it points at.
    if (shown(pointers->clickContent) && hands_.Listed(UINames::kHintButton)) {
        hands_.Press(UINames::kHintButton, now, 1.5);
        ++record_->hints;
        return true;
    }
    return false;
}

void LevelSearcher::Glance(const engine::Camera& camera) {
    BotAttempt& play = *play_;
    const auto& cats = sight_.Cats(play.id);
    const auto& points = play.find->allFindPoints;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const FindPoint* point = points[i];
        if (!point || play.find->IsCompleted(static_cast<int>(i))) continue;
        // Behind a closed prop, nothing of the cat shows.
        if (point->coveringProp && !point->coveringProp->IsOpen()) continue;
        const glm::vec3 at = point->transform().position();
        // A hinted cat's outline shows even under the HUD's edge.
        const float onScreen =
            BotSight::OnScreen(camera, {at.x, at.y}, point->Radius(), !point->IsOutlined());
        if (onScreen <= 0) continue;
        double chance = 0;
        if (point->IsOutlined()) {
            // A hinted cat is pointed out.
            chance = 0.95;
        } else {
            // Without a measure (a level the content does not describe) a cat counts as in view.
            const CatFindability seen = i < cats.size() ? cats[i] : CatFindability{1, 0, 0, 21, true};
            if (seen.visible <= 0) continue;
            const float pixels = BotSight::Pixels(camera, 2 * point->Radius());
            const double contrast = std::clamp((seen.contrast - 1) / 3.0, 0.25, 1.0);
            chance = kNoticeInPlainView * std::sqrt(seen.visible * onScreen) *
                     std::min(1.0, static_cast<double>(pixels / kBigPixels)) * contrast;
        }
        if (hands_.Uniform() < chance) {
            play.target = static_cast<int>(i);
            play.glancesHere = 0;
            return;
        }
    }
}

void LevelSearcher::TapTarget(const engine::Camera& camera, double now) {
    BotAttempt& play = *play_;
    const int index = *play.target;
    play.target.reset();
    const FindPoint* point = play.find->allFindPoints[static_cast<std::size_t>(index)];
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    if (hands_.Uniform() < options_.missRate) {
        // A slip: a tap on the scenery, clear of every cat.
        for (int tries = 0; tries < 12; ++tries) {
            const glm::vec2 screen{hands_.Between(0.1, 0.9) * width,
                                   hands_.Between(0.1, 0.9 - LevelFindability::kHudBandShare) * height};
            if (OnCatOrProp(camera.ScreenToWorldPoint({screen, 0}))) continue;
            Tap(screen, now);
            ++record_->misses;
            play.target = index;  // still seen: tapped next
            hands_.WaitUntil(now + hands_.Between(0.4, 0.8));
            return;
        }
    }
    if (!point ||
        BotSight::OnScreen(camera, glm::vec2(point->transform().position()), point->Radius(), false) <= 0) {
        hands_.WaitUntil(now + kGlance);
        return;
    }
    // Somewhere on the cat, not always dead centre, and clear of the HUD: the hit circle may
    // reach into the band at the top.
    const float top = height * (1 - LevelFindability::kHudBandShare) - 30;
    const glm::vec2 centreOnScreen(camera.WorldToScreenPoint(point->transform().position()));
    const float pixelsPerUnit = height / (2 * camera.orthographicSize);
    std::optional<glm::vec2> aim;
    for (int tries = 0; tries < 8 && !aim; ++tries) {
        const float reach = point->Radius() * (tries < 4 ? 0.4f : 0.8f) * pixelsPerUnit;
        const glm::vec2 at = centreOnScreen + glm::vec2{hands_.Between(-1, 1), hands_.Between(-1, 1)} * reach;
        if (at.x >= 0 && at.x <= width && at.y >= 0 && at.y <= top) aim = at;
    }
    if (!aim) {
        // Only its edge shows by the HUD: bring it to the middle, or look closer when the camera
        // will not go further that way.
        const glm::vec2 middle{width / 2, top / 2};
        play.target = index;
        const bool stuck = play.centring && glm::length(*play.centring - centreOnScreen) < 20;
        play.centring = centreOnScreen;
        if (stuck) {
            hands_.Pinch(middle, 300, 420, now);
            return;
        }
        glm::vec2 shift = middle - centreOnScreen;
        const float longest = 0.8f * top;
        if (glm::length(shift) > longest) shift *= longest / glm::length(shift);
        hands_.Drag(middle - shift / 2.0f, middle + shift / 2.0f, now);
        return;
    }
    play.centring.reset();
    Tap(*aim, now);
    hands_.WaitUntil(now + hands_.Between(0.25, 0.55));
}

bool LevelSearcher::OnCatOrProp(glm::vec3 world) const {
    const auto& points = play_->find->allFindPoints;
    if (std::any_of(points.begin(), points.end(),
                    [&](const FindPoint* p) { return p && p->Contains(world); }))
        return true;
    const InteractivePropManager* props = parts_->props.get();
    return props && std::any_of(props->allProps.begin(), props->allProps.end(),
                                [&](const InteractiveProp* p) { return p && p->Contains(glm::vec2(world)); });
}

bool LevelSearcher::TapCuriously(const engine::Camera& camera, double now) {
    const InteractivePropManager* props = parts_->props.get();
    if (!props || hands_.Uniform() >= kCuriosity) return false;
    const float width = static_cast<float>(engine::Screen::width());
    const float top =
        static_cast<float>(engine::Screen::height()) * (1 - LevelFindability::kHudBandShare) - 30;
    std::vector<glm::vec2> closed;
    for (const InteractiveProp* prop : props->allProps) {
        if (!prop || prop->IsOpen()) continue;
        const glm::vec2 at(camera.WorldToScreenPoint({prop->box.center(), 0}));
        if (at.x >= 0 && at.x <= width && at.y >= 0 && at.y <= top) closed.push_back(at);
    }
    if (closed.empty()) return false;
    Tap(closed[static_cast<std::size_t>(hands_.Uniform() * static_cast<double>(closed.size())) %
               closed.size()],
        now);
    ++record_->propTaps;
    // A look at what the prop showed.
    hands_.WaitUntil(now + hands_.Between(0.4, 0.8));
    return true;
}

void LevelSearcher::PlanWaypoints(const engine::Camera& camera) {
    BotAttempt& play = *play_;
    engine::Rect bounds{-12, -12, 24, 24};
    for (const auto& level : content_.levels)
        if (level.id == play.id) bounds = level.bounds;
    // Views overlapping by a fifth, over the camera's whole range at this zoom.
    const float halfWidth = camera.HalfWidth();
    const float halfHeight = camera.orthographicSize;
    auto steps = [](float low, float extent, float half) {
        std::vector<float> at;
        if (2 * half >= extent) return std::vector<float>{low + extent / 2};
        const float first = low + half, last = low + extent - half;
        const int n = static_cast<int>(std::ceil((last - first) / (1.6f * half))) + 1;
        for (int i = 0; i < n; ++i) at.push_back(first + (last - first) * static_cast<float>(i) / (n - 1));
        return at;
    };
    play.waypoints.clear();
    for (float x : steps(bounds.x, bounds.width, halfWidth))
        for (float y : steps(bounds.y, bounds.height, halfHeight)) play.waypoints.push_back({x, y});
    for (std::size_t i = play.waypoints.size(); i > 1; --i)
        std::swap(play.waypoints[i - 1],
                  play.waypoints[static_cast<std::size_t>(hands_.Uniform() * static_cast<double>(i))]);
}

void LevelSearcher::Explore(const engine::Camera& camera, double now) {
    BotAttempt& play = *play_;
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    const glm::vec2 centre{width / 2, height * 0.45f};
    // The zoom this sweep searches at: from the widest view in steps to the closest.
    const float wanted = play.lensRange.y + (play.lensRange.x - play.lensRange.y) *
                                                static_cast<float>(play.zoomStep) / kZoomSteps;
    const float size = camera.orthographicSize;
    if (std::abs(size - wanted) > 0.06f * wanted && play.pinches < 4) {
        ++play.pinches;
        // Fingers apart bring the scene closer.
        if (size > wanted)
            hands_.Pinch(centre, 300, 300 * std::min(1.6f, size / wanted), now);
        else
            hands_.Pinch(centre, 300 * std::min(1.6f, wanted / size), 300, now);
        return;
    }
    if (!play.headingTo) {
        if (play.waypoints.empty()) {
            if (play.planned) {
                // Every view at this zoom was searched: look closer, or step back out and start over.
                play.zoomStep = (play.zoomStep + 1) % (kZoomSteps + 1);
                play.planned = false;
                play.pinches = 0;
                hands_.WaitUntil(now);
                return;
            }
            PlanWaypoints(camera);
            play.planned = true;
        }
        play.headingTo = play.waypoints.back();
        play.waypoints.pop_back();
        play.drags = 0;
    }
    const glm::vec2 eye(camera.transform().position());
    // The scenery follows the finger: dragging left shows what lies to the right.
    const float pixelsPerUnit = height / (2 * size);
    glm::vec2 drag = (eye - *play.headingTo) * pixelsPerUnit;
    // There (or as near as the camera goes): search this view.
    if (glm::length(drag) < 0.15f * height || play.drags >= 3) {
        play.headingTo.reset();
        hands_.WaitUntil(now + kGlance);
        return;
    }
    ++play.drags;
    const float longest = 0.8f * std::min(width, height);
    if (glm::length(drag) > longest) drag *= longest / glm::length(drag);
    hands_.Drag(centre - drag / 2.0f, centre + drag / 2.0f, now);
}

}  // namespace catnook::app

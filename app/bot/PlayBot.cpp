#include "app/bot/PlayBot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "app/UIListing.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqlitePrefs.h"
#include "engine/scene/Scene.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "game/Systems/CameraSystem/GameplayLevelCameraController.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/FindSystem/FindPoint.h"
#include "game/Systems/InteractiveSystem/InteractiveProp.h"
#include "game/Systems/InteractiveSystem/InteractivePropManager.h"
#include "game/Systems/LifeSystem/LevelLifeManager.h"
#include "game/Systems/ReplaySystem/ReplayDraw.h"
#include "game/Systems/ReplaySystem/ReplaySession.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/UI/GameplayLevelUI/HintUI.h"
#include "game/UI/GameplayLevelUI/WinUI.h"
#include "game/UI/Global/GlobalCanvas.h"
#include "game/UI/Global/TutorialUI.h"

namespace catnook::app {

namespace {

// A player's pace, in game seconds.
constexpr double kGlance = 0.3;
constexpr int kGlancesPerView = 3;
constexpr double kDragSeconds = 0.35;
constexpr double kPinchSeconds = 0.4;
// Chance to notice a cat in plain view and big on screen within one glance.
constexpr double kNoticeInPlainView = 0.45;
// The chance, at a glance that noticed no cat, of tapping a closed prop on screen to look behind it.
constexpr double kCuriosity = 0.2;
// A cat this wide on screen is as easy to spot as it gets.
constexpr float kBigPixels = 140;
// Zoom steps of a search, from the widest view to the closest, before it starts over.
constexpr int kZoomSteps = 2;

// Buttons outside a level, most wanted first: rewards, then today's daily puzzle, then the
// campaign. An ad-watching bot prefers the doubled claim. A path names a button whose name is shared.
const std::vector<std::string> kMenuButtonsWithAds{"claimRVButton",
                                                   "claimButton",
                                                   "collectableRewardUI/closeButton",
                                                   "DailyCompletedUI/continueButton",
                                                   "DailyPlayUI/playButton",
                                                   "dailyLevelUI/openButton",
                                                   "playLevelButton"};
const std::vector<std::string> kMenuButtons{"claimButton",
                                            "collectableRewardUI/closeButton",
                                            "DailyCompletedUI/continueButton",
                                            "DailyPlayUI/playButton",
                                            "dailyLevelUI/openButton",
                                            "playLevelButton"};
// Windows that stop play until answered, wherever they come up.
const std::vector<std::string> kDismiss{"cancelButton"};

constexpr const char* kTapToContinue = "Tap To Continue";

template <class T>
T* InScene(const engine::Scene& scene) {
    for (auto* root : scene.GetRootGameObjects())
        if (auto* t = root->GetComponentInChildren<T>(true)) return t;
    return nullptr;
}

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

}  // namespace

PlayBot::PlayBot(BotOptions options, const GameContent& content, std::filesystem::path dataFolder)
    : options_(std::move(options)),
      content_(content),
      dataFolder_(std::move(dataFolder)),
      sight_(content.levels),
      random_(options_.seed) {
    if (content.campaign) {
        const auto& settings = content.campaign->AllSetting();
        for (std::size_t s = 0; s < settings.size(); ++s) {
            if (!settings[s]) continue;
            report_.settingNames.push_back(settings[s]->SettingMainMenuName());
            const auto& levels = settings[s]->Levels();
            for (std::size_t l = 0; l < levels.size(); ++l) {
                if (!levels[l]) continue;
                placeInCampaign_.emplace(levels[l]->LevelScene().sceneName,
                                         std::pair{static_cast<int>(s), static_cast<int>(l)});
                ++campaignLevels_;
            }
        }
    }
    std::error_code ec;
    eventLogStart_ = std::filesystem::file_size(dataFolder_ / "events.jsonl", ec);
    if (ec) eventLogStart_ = 0;
    errors_ = engine::Log::Listeners().Subscribe([this](engine::LogLevel level, std::string_view) {
        if (level >= engine::LogLevel::Error) ++errorLines_;
    });
}

double PlayBot::Uniform() {
    // The generator's raw output, so a seed plays alike whatever the standard library.
    return static_cast<double>(random_()) / 4294967296.0;
}

void PlayBot::BeforeFrame(engine::Engine& engine) {
    engine_ = &engine;
    const double now = engine::Time::timeAsDouble();
    Observe(engine, now);
    if (!done_ && input_.Idle() && now >= waitUntil_) Decide(engine, now);
    input_.BeforeFrame(engine);
}

const PlayBot::LevelParts& PlayBot::Parts(const engine::Scene* scene) {
    if (!scene) {
        parts_ = {};
        return parts_;
    }
    const auto roots = scene->GetRootGameObjects();
    const engine::GameObject* first = roots.empty() ? nullptr : roots.front();
    // A scene keeps its parts until it is rebuilt: its first root goes (a reload), or roots are added.
    const bool same = scene == parts_.scene && roots.size() == parts_.roots && first &&
                      parts_.firstRoot.get() == first && (!parts_.find || parts_.find.get());
    if (same) return parts_;
    parts_ = {};
    parts_.scene = scene;
    parts_.firstRoot = first;
    parts_.roots = roots.size();
    parts_.find = InScene<FindManager>(*scene);
    if (parts_.find) {
        parts_.life = InScene<LevelLifeManager>(*scene);
        parts_.win = InScene<WinUI>(*scene);
        parts_.controller = InScene<GameplayLevelCameraController>(*scene);
        parts_.props = InScene<InteractivePropManager>(*scene);
    }
    return parts_;
}

void PlayBot::Observe(engine::Engine& engine, double now) {
    const engine::Scene* scene = engine.scenes().GetActiveScene();
    const LevelParts& parts = Parts(scene);
    const FindManager* find = parts.find.get();
    if (!find || !find->initialized) {
        attempt_.reset();
        return;
    }
    if (!attempt_ || attempt_->find.get() != find) StartAttempt(*find, scene->name(), now);
    Attempt& play = *attempt_;
    BotLevelRecord& record = Record();
    for (; play.found < find->FindedCount(); ++play.found) {
        record.findTimes.push_back(now - play.startedAt);
        play.lastFindAt = now;
        play.target.reset();
    }
    if (const auto* life = parts.life.get()) {
        const int lives = life->CurrentLife();
        if (lives < play.lives) record.livesLost += play.lives - lives;
        play.lives = lives;
    }
    record.peakVoices = std::max(record.peakVoices, static_cast<int>(engine.mixer().playingCount()));
    if (now >= nextRssAt_) {
        record.peakRssKb = std::max(record.peakRssKb, ResidentKb());
        nextRssAt_ = now + 1;
    }
    // The win clears the found marks in the same frame as the last find: the win screen tells.
    const auto* win = parts.win.get();
    if (!play.won && win && win->IsShown()) {
        play.won = true;
        record.won = true;
        for (int i = play.found; i < play.goal; ++i) record.findTimes.push_back(now - play.startedAt);
        record.timeToWin += now - play.startedAt;
        record.wallSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - levelStartedWall_).count();
        if (placeInCampaign_.count(play.id) &&
            std::find(wonIds_.begin(), wonIds_.end(), play.id) == wonIds_.end())
            wonIds_.push_back(play.id);
        checkSave_ = true;
    }
}

void PlayBot::StartAttempt(const FindManager& find, const std::string& id, double now) {
    const bool retry = !report_.levels.empty() && Record().id == id && !Record().won;
    if (!retry) {
        BotLevelRecord record;
        record.id = id;
        if (auto place = placeInCampaign_.find(id); place != placeInCampaign_.end())
            std::tie(record.setting, record.indexInSetting) = place->second;
        const auto* session = engine_ ? engine_->projectContainer().TryResolve<ReplaySession>() : nullptr;
        if (session && session->Current() && id == ReplayDraw::SceneName(session->Current()->levelId)) {
            record.replayOf = session->Current()->levelId;
            record.replaySeed = session->Current()->seed.value_or(0);
        }
        report_.levels.push_back(std::move(record));
        levelStartedWall_ = std::chrono::steady_clock::now();
    }
    BotLevelRecord& record = Record();
    // Until the win, timeToWin adds up the attempts before this one, their reloads included.
    if (retry) record.timeToWin += now - lastAttemptStart_;
    lastAttemptStart_ = now;
    ++record.attempts;
    record.findTimes.clear();
    Attempt play;
    play.find = &find;
    play.id = id;
    play.startedAt = now;
    play.found = find.FindedCount();
    play.goal = find.GoalCount();
    play.lives = 0;
    if (const auto* life = parts_.life.get()) play.lives = life->CurrentLife();
    play.lastFindAt = now;
    attempt_ = std::move(play);
}

std::optional<std::string> PlayBot::OnScreen(const std::string& wanted) const {
    if (!engine_) return std::nullopt;
    auto found = matched_.find(wanted);
    if (found == matched_.end())
        found = matched_.emplace(wanted, UIListing::Matching(*engine_, wanted)).first;
    const auto& named = found->second;
    // The listing gives a bare name where it is the only one of its kind, a path otherwise.
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (std::any_of(listedButtons_[i].begin(), listedButtons_[i].end(), [&](const engine::Button* b) {
                return std::find(named.begin(), named.end(), b) != named.end();
            }))
            return buttons_[i];
    return std::nullopt;
}

bool PlayBot::Listed(const std::string& wanted) const {
    return OnScreen(wanted).has_value();
}

bool PlayBot::Stale(const std::string& name) const {
    return name == lastPress_ && repeats_ >= 2;
}

void PlayBot::Press(const std::string& name, double now, double thenWait) {
    repeats_ = name == lastPress_ ? repeats_ + 1 : 0;
    lastPress_ = name;
    // Press what the listing shows, so the press reaches the button on screen.
    if (const auto listed = OnScreen(name)) {
        Script::Command command;
        command.kind = Script::Kind::Press;
        command.at = now;
        command.name = *listed;
        input_.Push(std::move(command));
    }
    waitUntil_ = now + thenWait;
}

void PlayBot::Tap(glm::vec2 screen, double now) {
    Script::Command command;
    command.kind = Script::Kind::Tap;
    command.at = now;
    command.from = screen;
    input_.Push(std::move(command));
    ++Record().taps;
}

void PlayBot::Decide(engine::Engine& engine, double now) {
    matched_.clear();
    interactable_ = UIListing::Interactable(engine);
    buttons_ = UIListing::Buttons(engine);
    listedButtons_.clear();
    for (const auto& listed : buttons_)
        listedButtons_.push_back(
            matched_.emplace(listed, UIListing::Matching(interactable_, listed)).first->second);
    // Presses repeat honestly across screens (play, level after level); only one screen's count.
    if (const engine::Scene* scene = engine.scenes().GetActiveScene(); scene != lastScene_) {
        lastScene_ = scene;
        lastPress_.clear();
        repeats_ = 0;
    }
    for (const auto& name : kDismiss)
        if (Listed(name)) {
            Press(name, now, Between(0.5, 0.9));
            return;
        }
    if (attempt_)
        PlayLevel(engine, now);
    else
        AtMenu(now);
}

void PlayBot::AtMenu(double now) {
    if (checkSave_ && Listed("playLevelButton")) {
        CheckSavedLevel();
        checkSave_ = false;
        const int won = static_cast<int>(std::count_if(report_.levels.begin(), report_.levels.end(),
                                                       [](const BotLevelRecord& r) { return r.won; }));
        const bool campaignDone = campaignLevels_ > 0 && static_cast<int>(wonIds_.size()) >= campaignLevels_;
        if ((options_.levels && won >= *options_.levels) || (!options_.levels && campaignDone)) {
            if (replaysStarted_ < options_.replays && !wonIds_.empty()) {
                StartReplay();
                return;
            }
            done_ = true;
            engine::Application::Quit();
            return;
        }
    }
    // A press that keeps leaving its button there (an ad that does not come) gives way to the next.
    for (const auto& name : options_.watchAds ? kMenuButtonsWithAds : kMenuButtons)
        if (Listed(name) && !Stale(name)) {
            Press(name, now, Between(0.5, 0.9));
            return;
        }
    waitUntil_ = now + 0.25;
}

void PlayBot::StartReplay() {
    auto* session = engine_->projectContainer().TryResolve<ReplaySession>();
    auto* scenes = engine_->projectContainer().TryResolve<LocalSceneManager>();
    if (!session || !scenes) return;
    const std::string& level = wonIds_[static_cast<std::size_t>(replaysStarted_) % wonIds_.size()];
    ++replaysStarted_;
    // Seeds from the bot's own sequence, never 0 (the level's own spots).
    const std::uint32_t seed = static_cast<std::uint32_t>(random_() % 999999) + 1;
    session->Begin(level, seed);
    scenes->LoadScene(SceneData{ReplayDraw::SceneName(level)}, engine::LoadSceneMode::Single);
}

void PlayBot::PlayLevel(engine::Engine& engine, double now) {
    const engine::Scene* scene = engine.scenes().GetActiveScene();
    Attempt& play = *attempt_;
    if (play.won) {
        waitUntil_ = now + 0.5;
        return;
    }
    // Out of lives, or out of time in the daily puzzle: the fail screens offer a second chance.
    if (Listed("tryAgainButton")) {
        if (options_.watchAds && Listed("watchRVButton") && !Stale("watchRVButton"))
            Press("watchRVButton", now, 1.0);
        else if (Listed("tryAgainButton"))
            Press("tryAgainButton", now, 1.0);
        else
            waitUntil_ = now + 0.25;
        return;
    }
    if (!play.find->isCanControll) {
        // The tutorial asks for what its gestures show: a pinch, or the hint button lit over its fade.
        if (const auto* pointers = InScene<TutorialUI>(engine.scenes().persistentScene())) {
            if (pointers->zoomContent && pointers->zoomContent->activeInHierarchy()) {
                Pinch({engine::Screen::width() / 2.0f, engine::Screen::height() * 0.45f}, 300, 420, now);
                return;
            }
            if (pointers->fadeContent && pointers->fadeContent->activeInHierarchy() && Listed("hintButton")) {
                Press("hintButton", now, 1.5);
                ++Record().hints;
                return;
            }
        }
        // A window opened by a stray tap (the settings) goes away again.
        if (Listed("closeButton")) {
            Press("closeButton", now, 0.8);
            return;
        }
        if (FollowPointer(engine, now)) return;
        // A message that waits for a tap anywhere.
        const auto texts = UIListing::Texts(engine, UIListing::Wording::Source);
        if (std::find(texts.begin(), texts.end(), kTapToContinue) != texts.end()) {
            Script::Command tap;
            tap.kind = Script::Kind::Tap;
            tap.at = now;
            tap.from = {engine::Screen::width() / 2.0f, engine::Screen::height() * 0.3f};
            input_.Push(std::move(tap));
            waitUntil_ = now + Between(0.6, 1.0);
            return;
        }
        waitUntil_ = now + 0.1;
        return;
    }
    if (options_.watchAds && Listed("MagicWandUI/rvButton") && !Stale("MagicWandUI/rvButton")) {
        Press("MagicWandUI/rvButton", now, 1.0);
        ++Record().wandUses;
        return;
    }
    const auto* controller = Parts(scene).controller.get();
    const engine::Camera* camera = controller ? controller->MainCamera() : nullptr;
    if (!camera) {
        waitUntil_ = now + 0.25;
        return;
    }
    play.lensRange = controller->minMaxLensOncoSize;
    if (play.target) {
        TapTarget(*camera, now);
        return;
    }
    Glance(*camera);
    if (play.target) {
        // A moment to aim.
        waitUntil_ = now + Between(0.15, 0.45);
        return;
    }
    if (TapCuriously(*camera, now)) return;
    if (now - play.lastFindAt >= options_.hintAfterSeconds && Listed("hintButton")) {
        const auto* hint = InScene<HintUI>(*scene);
        const bool adBadge = hint && hint->hintRVContent && hint->hintRVContent->activeInHierarchy();
        if (!adBadge || options_.watchAds) {
            Press("hintButton", now, 2.5);
            ++Record().hints;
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
    waitUntil_ = now + kGlance;
}

bool PlayBot::FollowPointer(engine::Engine& engine, double now) {
    const auto* global = InScene<GlobalCanvas>(engine.scenes().persistentScene());
    const TutorialUI* pointers = global ? global->TutorialUI() : nullptr;
    if (!pointers) return false;
    auto shown = [](const engine::GameObject* pointer) { return pointer && pointer->activeInHierarchy(); };
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    const glm::vec2 centre{width / 2, height * 0.45f};
    if (shown(pointers->zoomContent)) {
        Pinch(centre, 300, 420, now);
        return true;
    }
    if (shown(pointers->moveContent)) {
        Drag(centre + glm::vec2{150, 0}, centre - glm::vec2{150, 0}, now);
        return true;
    }
    // The finger on the hint button: the only button it points at.
    if (shown(pointers->clickContent) && Listed("hintButton")) {
        Press("hintButton", now, 1.5);
        ++Record().hints;
        return true;
    }
    return false;
}

void PlayBot::Glance(const engine::Camera& camera) {
    Attempt& play = *attempt_;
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
        if (Uniform() < chance) {
            play.target = static_cast<int>(i);
            play.glancesHere = 0;
            return;
        }
    }
}

void PlayBot::TapTarget(const engine::Camera& camera, double now) {
    Attempt& play = *attempt_;
    const int index = *play.target;
    play.target.reset();
    const FindPoint* point = play.find->allFindPoints[static_cast<std::size_t>(index)];
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    if (Uniform() < options_.missRate) {
        // A slip: a tap on the scenery, clear of every cat.
        for (int tries = 0; tries < 12; ++tries) {
            const glm::vec2 screen{Between(0.1, 0.9) * width,
                                   Between(0.1, 0.9 - LevelFindability::kHudBandShare) * height};
            if (OnCatOrProp(camera.ScreenToWorldPoint({screen, 0}))) continue;
            Tap(screen, now);
            ++Record().misses;
            play.target = index;  // still seen: tapped next
            waitUntil_ = now + Between(0.4, 0.8);
            return;
        }
    }
    if (!point ||
        BotSight::OnScreen(camera, glm::vec2(point->transform().position()), point->Radius(), false) <= 0) {
        waitUntil_ = now + kGlance;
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
        const glm::vec2 at = centreOnScreen + glm::vec2{Between(-1, 1), Between(-1, 1)} * reach;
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
            Pinch(middle, 300, 420, now);
            return;
        }
        glm::vec2 shift = middle - centreOnScreen;
        const float longest = 0.8f * top;
        if (glm::length(shift) > longest) shift *= longest / glm::length(shift);
        Drag(middle - shift / 2.0f, middle + shift / 2.0f, now);
        return;
    }
    play.centring.reset();
    Tap(*aim, now);
    waitUntil_ = now + Between(0.25, 0.55);
}

bool PlayBot::OnCatOrProp(glm::vec3 world) const {
    const auto& points = attempt_->find->allFindPoints;
    if (std::any_of(points.begin(), points.end(),
                    [&](const FindPoint* p) { return p && p->Contains(world); }))
        return true;
    const InteractivePropManager* props = parts_.props.get();
    return props && std::any_of(props->allProps.begin(), props->allProps.end(),
                                [&](const InteractiveProp* p) { return p && p->Contains(glm::vec2(world)); });
}

bool PlayBot::TapCuriously(const engine::Camera& camera, double now) {
    const InteractivePropManager* props = parts_.props.get();
    if (!props || Uniform() >= kCuriosity) return false;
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
    Tap(closed[static_cast<std::size_t>(Uniform() * static_cast<double>(closed.size())) % closed.size()],
        now);
    ++Record().propTaps;
    // A look at what the prop showed.
    waitUntil_ = now + Between(0.4, 0.8);
    return true;
}

void PlayBot::PlanWaypoints(const engine::Camera& camera) {
    Attempt& play = *attempt_;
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
                  play.waypoints[static_cast<std::size_t>(Uniform() * static_cast<double>(i))]);
}

void PlayBot::Explore(const engine::Camera& camera, double now) {
    Attempt& play = *attempt_;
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
            Pinch(centre, 300, 300 * std::min(1.6f, size / wanted), now);
        else
            Pinch(centre, 300 * std::min(1.6f, wanted / size), 300, now);
        return;
    }
    if (!play.headingTo) {
        if (play.waypoints.empty()) {
            if (play.planned) {
                // Every view at this zoom was searched: look closer, or step back out and start over.
                play.zoomStep = (play.zoomStep + 1) % (kZoomSteps + 1);
                play.planned = false;
                play.pinches = 0;
                waitUntil_ = now;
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
        waitUntil_ = now + kGlance;
        return;
    }
    ++play.drags;
    const float longest = 0.8f * std::min(width, height);
    if (glm::length(drag) > longest) drag *= longest / glm::length(drag);
    Drag(centre - drag / 2.0f, centre + drag / 2.0f, now);
}

void PlayBot::Drag(glm::vec2 from, glm::vec2 to, double now) {
    Script::Command command;
    command.kind = Script::Kind::Drag;
    command.at = now;
    command.from = from;
    command.to = to;
    command.duration = static_cast<float>(kDragSeconds);
    input_.Push(std::move(command));
    waitUntil_ = now + kDragSeconds + 0.3;
}

void PlayBot::Pinch(glm::vec2 centre, float from, float to, double now) {
    Script::Command command;
    command.kind = Script::Kind::Pinch;
    command.at = now;
    command.from = centre;
    command.distanceFrom = from;
    command.distanceTo = to;
    command.duration = static_cast<float>(kPinchSeconds);
    input_.Push(std::move(command));
    waitUntil_ = now + kPinchSeconds + 0.4;
}

void PlayBot::CheckSavedLevel() {
    if (report_.levels.empty()) return;
    BotLevelRecord& record = Record();
    // A store the game could not write (a full disk, a read-only folder) holds only what came
    // before: the game has said so, and there is nothing to compare.
    const auto* store = dynamic_cast<const engine::SqlitePrefs*>(&engine::PlayerPrefs::Backend());
    if (!store || store->ReadOnly()) return;
    // A second connection, as the next launch would open the file.
    const auto reopened = engine::SqlitePrefs::Open(store->File());
    record.saveReopened = reopened && reopened->Entries() == store->Entries();
    if (!record.saveReopened)
        engine::Log::Warning(
            fmt::format("bot: the store did not reopen with every save after {}", record.id));
}

void PlayBot::Finish() {
    report_.errorLines = errorLines_;
    // This run's part of the event log: one start and one completion per level won, in order.
    std::ifstream in(dataFolder_ / "events.jsonl", std::ios::binary);
    in.seekg(static_cast<std::streamoff>(eventLogStart_));
    std::vector<std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        const auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object() && event.contains("name") && event["name"].is_string()) {
            const auto name = event["name"].get<std::string>();
            if (name == "level_start" || name == "level_complete") names.push_back(name);
        }
    }
    std::size_t at = 0;
    for (auto& record : report_.levels) {
        // The daily puzzle sends no level events of its own.
        if (!record.won || record.setting < 0) continue;
        // The level's completion, after a start (a retry starts it again).
        bool started = false;
        while (at < names.size() && names[at] != "level_complete")
            started = names[at++] == "level_start" || started;
        record.eventsLogged = started && at < names.size();
        if (at < names.size()) ++at;
    }
}

}  // namespace catnook::app

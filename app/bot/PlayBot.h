#pragma once
// The play-bot: plays the game from wherever the save stands (tutorial, menu, levels), as a player
// would, through the same input path as play scripts. Before each frame it looks at what the
// screen shows (the active scene, the buttons on screen, the level camera and the cats that show
// at it), decides, and queues taps, drags, pinches and button presses. Every choice comes from one
// generator seeded from the options, so a seed plays the same run every time.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "app/ScriptRunner.h"
#include "app/bot/BotOptions.h"
#include "app/bot/BotReport.h"
#include "app/bot/BotSight.h"
#include "engine/core/Event.h"
#include "engine/object/Ref.h"
#include "game/Scenes/GameContent.h"

namespace engine {
class Button;
class Camera;
class Engine;
class Scene;
}  // namespace engine

namespace catnook {
class FindManager;
class GameplayLevelCameraController;
class InteractivePropManager;
class LevelLifeManager;
class WinUI;
}  // namespace catnook

namespace catnook::app {

class PlayBot {
public:
    PlayBot(BotOptions options, const GameContent& content, std::filesystem::path dataFolder);

    // Looks, decides and feeds the input for the coming frame; call it right before each frame.
    void BeforeFrame(engine::Engine& engine);
    // Checks the event log against the levels played and counts the error lines into the
    // report; call once, after the run.
    void Finish();

    // Set when a queued command could not be carried out.
    const std::optional<std::string>& error() const { return input_.error(); }
    const BotReport& report() const { return report_; }

private:
    // One attempt at a level, from its scene's start.
    struct Attempt {
        // A weak link: a try again rebuilds the level, and its new find manager may take the
        // old one's address.
        engine::Ref<const FindManager> find;
        std::string id;
        double startedAt = 0;
        int found = 0;
        int goal = 0;
        int lives = 0;
        double lastFindAt = 0;
        bool won = false;
        // A cat noticed and about to be tapped.
        std::optional<int> target;
        int glancesHere = 0;
        // Camera centres still to visit at this zoom, and whether they were planned at it.
        std::vector<glm::vec2> waypoints;
        bool planned = false;
        // The camera centre being dragged to, and the drags it took so far.
        std::optional<glm::vec2> headingTo;
        int drags = 0;
        // The lens sizes the camera allows (closest, widest), and the pinches towards this sweep's.
        glm::vec2 lensRange{12, 19};
        int pinches = 0;
        int zoomStep = 0;
        // Where the target was on screen when the bot last dragged to bring it to the middle.
        std::optional<glm::vec2> centring;
    };

    // The active scene's level parts, looked up once per scene rather than searched every frame.
    struct LevelParts {
        const engine::Scene* scene = nullptr;
        // What tells a rebuilt scene at the same address from the one looked at.
        engine::Ref<const engine::GameObject> firstRoot;
        std::size_t roots = 0;
        engine::Ref<const FindManager> find;
        engine::Ref<const LevelLifeManager> life;
        engine::Ref<const WinUI> win;
        engine::Ref<const GameplayLevelCameraController> controller;
        engine::Ref<const InteractivePropManager> props;
    };
    const LevelParts& Parts(const engine::Scene* scene);

    void Observe(engine::Engine& engine, double now);
    void StartAttempt(const FindManager& find, const std::string& id, double now);
    void Decide(engine::Engine& engine, double now);
    void PlayLevel(engine::Engine& engine, double now);
    void AtMenu(double now);
    // Starts the next replay with new spots of a won level, as the map's "New spots" does.
    void StartReplay();
    // The tutorial's pointers while it holds the level: a pinch, a drag or the hint they ask for.
    bool FollowPointer(engine::Engine& engine, double now);
    void Glance(const engine::Camera& camera);
    void TapTarget(const engine::Camera& camera, double now);
    // Now and then a closed prop on screen is tapped open, to see what is behind it; true when
    // one was.
    bool TapCuriously(const engine::Camera& camera, double now);
    // Whether a world point lies on a cat or on a prop: a slip must land on neither to be a miss.
    bool OnCatOrProp(glm::vec3 world) const;
    void Explore(const engine::Camera& camera, double now);
    void PlanWaypoints(const engine::Camera& camera);
    void CheckSavedLevel();

    void Press(const std::string& name, double now, double thenWait);
    void Tap(glm::vec2 screen, double now);
    void Drag(glm::vec2 from, glm::vec2 to, double now);
    void Pinch(glm::vec2 centre, float from, float to, double now);
    // The listed entry (a name, or a path where names are shared) of the on-screen button that
    // `wanted` (a name or a path) names.
    std::optional<std::string> OnScreen(const std::string& wanted) const;
    bool Listed(const std::string& wanted) const;
    // Pressed three times running and still there.
    bool Stale(const std::string& name) const;
    BotLevelRecord& Record() { return report_.levels.back(); }
    double Uniform();
    double Between(double low, double high) { return low + (high - low) * Uniform(); }

    BotOptions options_;
    const GameContent& content_;
    std::filesystem::path dataFolder_;
    BotSight sight_;
    BotReport report_;
    ScriptRunner input_{{}};
    std::mt19937 random_;
    std::map<std::string, std::pair<int, int>> placeInCampaign_;
    int campaignLevels_ = 0;
    // Campaign levels won at least once.
    std::vector<std::string> wonIds_;
    // Replays with new spots started so far.
    int replaysStarted_ = 0;

    double waitUntil_ = 0;
    double lastAttemptStart_ = 0;
    std::chrono::steady_clock::time_point levelStartedWall_;
    engine::Engine* engine_ = nullptr;
    std::vector<std::string> buttons_;
    // The buttons each entry of `buttons_` names, looked up once per decision.
    std::vector<std::vector<engine::Button*>> listedButtons_;
    // The buttons each wanted name matched in this decision: the screen does not change while
    // the bot decides, and walking the scene for every name it asks about was most of its cost.
    mutable std::map<std::string, std::vector<engine::Button*>> matched_;
    // The interactable buttons of this decision, found in one walk of the scenes.
    std::vector<engine::Button*> interactable_;
    std::string lastPress_;
    int repeats_ = 0;
    const engine::Scene* lastScene_ = nullptr;
    LevelParts parts_;
    std::optional<Attempt> attempt_;
    // Set by a win, cleared once the menu is back and the save has been checked.
    bool checkSave_ = false;
    bool done_ = false;
    double nextRssAt_ = 0;
    std::uintmax_t eventLogStart_ = 0;
    // Lines may come from any thread.
    std::atomic<int> errorLines_{0};
    engine::Subscription errors_;
};

}  // namespace catnook::app

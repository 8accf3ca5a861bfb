#pragma once
// Boots the real project scope on the headless engine with in-memory preferences, steps frames,
// and reads services, so behaviour tests are short scripts: "fresh install -> boot -> level".

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/di/Context.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/scene/Scene.h"
#include "engine/time/WallClock.h"
#include "game/Scenes/GameContent.h"
#include "game/Scenes/LevelLayout.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

namespace catnook {
class FindPoint;
}
namespace vantorell {
class VantorellMediation;
}

namespace catnook::testing {

class GameHarness {
public:
    struct Options {
        // The campaign, collection, hints and levels; unset: the built-in one-level content.
        std::optional<GameContent> content = std::nullopt;
        // Replaces the campaign's first level (which a fresh install plays first).
        std::optional<LevelLayout> firstLevel = std::nullopt;
        bool startSdk = true;
        // Stored before the game starts, as a previous session would have left them.
        std::vector<std::pair<std::string, std::string>> prefs = {};
        // The ad-mediation SDK; unset: none, and no ad ever loads.
        std::shared_ptr<vantorell::VantorellMediation> mediation = nullptr;
        // A returning player: both tutorials are stored as done and, once the menu is up, the
        // campaign's current level opens (as the play button would), free to play from its start.
        bool skipTutorial = false;
    };
    // Where the wall clock starts: local noon on 1 January 2027. It runs on with the frames, so a
    // test plays the same on any day; one that needs another moment sets the clock itself.
    static engine::WallClock::TimePoint PinnedMoment();

    GameHarness() : GameHarness(Options{}) {}
    explicit GameHarness(Options options);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    void Step(int frames = 1);
    void RunSeconds(double seconds);
    // Steps until the condition holds; false if it did not within maxSeconds of game time.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds = 30);
    bool RunUntilScene(const std::string& name, double maxSeconds = 30);

    std::string ActiveSceneName() const;
    // Steps until the level scene is active and its find manager takes taps.
    bool RunUntilLevelStarted(double maxSeconds = 10);

    // Pointer input, one frame each: the button goes down or up at a screen position (pixels,
    // origin bottom left), or the pointer moves while held.
    void Press(glm::vec2 screen);
    void Release(glm::vec2 screen);
    void MoveTo(glm::vec2 screen);
    // Press and release at the same place on two frames.
    void Tap(glm::vec2 screen);
    // Touches present for the next frame (empty: all fingers up).
    void Touch(std::vector<glm::vec2> fingers);
    void Scroll(float dy);
    // Where a world position appears on screen through the level camera.
    glm::vec2 ScreenPointOf(glm::vec3 world);
    glm::vec2 ScreenPointOf(const FindPoint& point);
    engine::Engine& engine() { return *engine_; }
    engine::MemoryPrefs& prefs() { return prefs_; }

    // A service bound in the project scope.
    template <class T>
    T* Project() {
        return engine_->projectContainer().TryResolve<T>();
    }
    // The first component of type T in the active scene (hierarchy order, inactive included).
    template <class T>
    T* InScene() {
        auto* scene = engine_->scenes().GetActiveScene();
        if (!scene) return nullptr;
        for (auto* root : scene->GetRootGameObjects())
            if (auto* t = root->GetComponentInChildren<T>(true)) return t;
        return nullptr;
    }
    // Every component of type T in the persistent scene.
    template <class T>
    std::vector<T*> Persistent() {
        std::vector<T*> found;
        for (auto* root : engine_->scenes().persistentScene().GetRootGameObjects())
            for (auto* t : root->GetComponentsInChildren<T>(true)) found.push_back(t);
        return found;
    }

private:
    static void AdvanceWallClock();

    engine::MemoryPrefs prefs_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace catnook::testing

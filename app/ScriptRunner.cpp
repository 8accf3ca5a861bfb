#include "app/ScriptRunner.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "app/UIListing.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/Systems/CameraSystem/GameplayLevelCameraController.h"
#include "sdk/Vantorell/Vantorell.h"

namespace catnook::app {

namespace {
// Frame times are sums of 1/60 s; a command due "at 1" must not slip a frame on rounding.
constexpr double kTimeSlack = 1e-6;

// Takes the camera of the first controller found under the scene's roots. Returns null without an
// active scene or a controller, which Begin reports as a script error.
engine::Camera* LevelCamera(engine::Engine& engine) {
    auto* scene = engine.scenes().GetActiveScene();
    if (!scene) return nullptr;
    for (auto* root : scene->GetRootGameObjects())
        if (auto* controller = root->GetComponentInChildren<GameplayLevelCameraController>(true))
            return controller->MainCamera();
    return nullptr;
}

// Every name from the scene's root down, so an error says plainly what lies over a button.
std::string HierarchyPath(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::GameObject* a = object.parent(); a; a = a->parent()) path = a->name() + "/" + path;
    return path;
}

// Sets the fingers side by side, half the distance either way: centre (500, 900) and distance 200
// give (400, 900) and (600, 900).
void FeedFingers(glm::vec2 centre, float distance) {
    const glm::vec2 half{distance / 2, 0};
    engine::Input::FeedTouches({{0, centre - half}, {1, centre + half}});
}
}  // namespace

ScriptRunner::ScriptRunner(std::vector<Script::Command> commands) : commands_(std::move(commands)) {}

// Adds to the end without sorting. BeforeFrame stops at the first command not yet due, so one
// pushed with an earlier time still waits behind those ahead of it.
void ScriptRunner::Push(Script::Command command) {
    // Commands played already go, so a long run does not keep every one it made.
    if (next_ >= commands_.size()) {
        // Cannot disturb a gesture in progress, because active_ holds its own copy.
        commands_.clear();
        next_ = 0;
    }
    commands_.push_back(std::move(command));
}

void ScriptRunner::BeforeFrame(engine::Engine& engine) {
    if (error_) return;
    const double now = engine::Time::timeAsDouble();
    // A gesture's last input (a release) gets its frame to itself: the next press waits a frame.
    if (active_) {
        if (!Advance(now)) active_.reset();
        return;
    }
    // Instant commands due together all run in this frame, up to the first one that starts a
    // gesture or fails.
    while (!active_ && next_ < commands_.size() && commands_[next_].at <= now + kTimeSlack && !error_) {
        Script::Command& command = commands_[next_++];
        // Copied after Begin, which may have rewritten the command: a tapworld is by now a tap at
        // a screen point, the form Advance knows how to release.
        if (Begin(engine, command, now)) active_ = command;
    }
}

bool ScriptRunner::Begin(engine::Engine& engine, Script::Command& command, double now) {
    // Progress is measured from the actual start, not from command.at, so a gesture that had to
    // wait still gets its full duration.
    started_ = now;
    fingersLifting_ = false;
    fingersUp_ = false;
    switch (command.kind) {
        case Script::Kind::TapWorld: {
            auto* camera = LevelCamera(engine);
            if (!camera) {
                Fail(command, "tapworld: no level camera in the active scene");
                return false;
            }
            // Converted when the tap begins, so it follows wherever earlier commands have moved
            // the camera. The point is taken on the plane z = 0.
            const glm::vec3 screen = camera->WorldToScreenPoint({command.from, 0});
            command.from = {screen.x, screen.y};
            command.kind = Script::Kind::Tap;
            [[fallthrough]];
        }
        case Script::Kind::Tap:
        case Script::Kind::Drag:
            engine::Input::FeedPointer(command.from);
            engine::Input::FeedButton(true);
            return true;
        case Script::Kind::Pinch:
            // Switched on before the first touches are fed, and off again by the last step of
            // Advance.
            engine::Input::SetTouchSupported(true);
            FeedFingers(command.from, command.distanceFrom);
            return true;
        case Script::Kind::Scroll:
            engine::Input::FeedScroll({0, command.scroll});
            return false;
        case Script::Kind::Press:
            Press(engine, command);
            return false;
        case Script::Kind::Sdk:
            vantorell::Vantorell::ShowGDPRPopup();
            return false;
        case Script::Kind::Quit:
            engine::Application::Quit();
            return false;
    }
    return false;
}

// Feeds one frame of the active gesture and returns whether it needs another. A drag of 2 s begun
// at 10.0 has progress 0.25 at 10.5; a duration of 0 goes straight to 1, which also avoids
// dividing by zero.
bool ScriptRunner::Advance(double now) {
    const Script::Command& command = *active_;
    const float progress = command.duration > 0
                               ? static_cast<float>(std::clamp((now - started_) / command.duration, 0.0, 1.0))
                               : 1.0f;
    switch (command.kind) {
        case Script::Kind::Tap:
            engine::Input::FeedPointer(command.from);
            engine::Input::FeedButton(false);
            return false;
        case Script::Kind::Drag:
            // The pointer is moved before the button is released, so the drag ends exactly on its
            // target even if the last frame overshoots the duration.
            engine::Input::FeedPointer(command.from + (command.to - command.from) * progress);
            if (progress < 1) return true;
            engine::Input::FeedButton(false);
            return false;
        case Script::Kind::Pinch:
            // The fingers go up on a frame of their own before touch input is switched off, so
            // the camera sees the gesture end.
            if (!fingersLifting_) {
                FeedFingers(command.from,
                            command.distanceFrom + (command.distanceTo - command.distanceFrom) * progress);
                // Set after the final distance has been fed, so the fingers are seen at full
                // spread before they lift. Even a pinch of duration 0 takes four frames: start,
                // end distance, lift, touch off.
                fingersLifting_ = progress >= 1;
                return true;
            }
            if (!fingersUp_) {
                engine::Input::FeedTouches({});
                fingersUp_ = true;
                return true;
            }
            engine::Input::SetTouchSupported(false);
            return false;
        default:
            return false;
    }
}

void ScriptRunner::Press(engine::Engine& engine, const Script::Command& command) {
    const auto named = UIListing::Matching(engine, command.name);
    if (named.empty()) {
        Fail(command,
             fmt::format("press: no active, interactable button on an object named \"{}\"", command.name));
        return;
    }
    // A press is a tap at the button's centre: it clicks only what a player's tap would reach.
    std::vector<engine::Button*> reachable;
    std::vector<std::string> covered;
    for (auto* button : named) {
        const engine::GameObject* cover = nullptr;
        if (UIListing::ReachableByTap(*button, &cover))
            reachable.push_back(button);
        else
            covered.push_back(fmt::format("{} (under {})", UIListing::PathOf(button->gameObject()),
                                          cover ? HierarchyPath(*cover) : "nothing that takes a tap"));
    }
    if (reachable.size() == 1) {
        reachable.front()->Click();
        return;
    }
    if (reachable.empty()) {
        Fail(command, fmt::format("press: \"{}\" is covered: {}", command.name, fmt::join(covered, ", ")));
        return;
    }
    // Pressing one of several at random would make a script pass or fail by accident.
    std::vector<std::string> paths;
    for (auto* button : reachable) paths.push_back(UIListing::PathOf(button->gameObject()));
    Fail(command, fmt::format("press: \"{}\" names {} buttons; use a path: {}", command.name,
                              reachable.size(), fmt::join(paths, ", ")));
}

void ScriptRunner::Fail(const Script::Command& command, const std::string& what) {
    // Keeps the script's line number for the message. BeforeFrame checks error_ first, so nothing
    // more is fed while the application shuts down.
    error_ = fmt::format("line {}: {}", command.line, what);
    engine::Application::Quit();
}

}  // namespace catnook::app

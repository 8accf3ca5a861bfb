#pragma once
// Plays a parsed script into the engine's input before each frame. Commands run one after the
// other: a command whose time has come waits until the gesture before it has ended. A tap is a
// press on one frame and a release on the next at the same point.

#include <optional>
#include <string>
#include <vector>

#include "app/Script.h"

namespace engine {
class Engine;
}

namespace catnook::app {

class ScriptRunner {
public:
    explicit ScriptRunner(std::vector<Script::Command> commands);

    // Feeds what is due at the current game time; call it right before each frame.
    void BeforeFrame(engine::Engine& engine);
    // Queues a command after those already queued (a player deciding as it goes, like the bot).
    void Push(Script::Command command);
    // Nothing queued and no gesture in progress.
    bool Idle() const { return !active_ && next_ >= commands_.size(); }

    // Set when a command could not be carried out ("line N: ..."); the game is then asked to quit.
    const std::optional<std::string>& error() const { return error_; }

private:
    // Starts the command; returns false when it is done already (it needs no further frames).
    bool Begin(engine::Engine& engine, Script::Command& command, double now);
    // Advances the gesture in progress; returns false when it has ended.
    bool Advance(double now);
    // Clicks the one interactable button the command's path names; more than one is an error.
    void Press(engine::Engine& engine, const Script::Command& command);
    void Fail(const Script::Command& command, const std::string& what);

    std::vector<Script::Command> commands_;
    std::size_t next_ = 0;
    std::optional<Script::Command> active_;
    double started_ = 0;
    bool fingersLifting_ = false;
    bool fingersUp_ = false;
    std::optional<std::string> error_;
};

}  // namespace catnook::app

#pragma once
// What the play-bot does with the screen, as a player's hands would: presses, taps, drags and
// pinches queued into the same input path as play scripts, and the pause a player takes before
// the next move. It holds the bot's one generator, so every choice of a run comes from its seed,
// and the screen the bot looked at for the decision in hand.

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include <glm/vec2.hpp>

#include "app/ScriptRunner.h"
#include "app/bot/BotScreen.h"

namespace engine {
class Engine;
}

namespace catnook::app {

class BotHands {
public:
    explicit BotHands(std::uint32_t seed) : random_(seed) {}

    // Nothing in hand and the pause over: time for the next decision.
    bool Ready(double now) const { return input_.Idle() && now >= waitUntil_; }
    // Feeds what is due into the coming frame.
    void BeforeFrame(engine::Engine& engine) { input_.BeforeFrame(engine); }
    // Set when a queued command could not be carried out.
    const std::optional<std::string>& error() const { return input_.error(); }

    BotScreen& screen() { return screen_; }
    const BotScreen& screen() const { return screen_; }
    bool Listed(const std::string& wanted) const { return screen_.Listed(wanted); }
    // Pressed three times running and still there.
    bool Stale(const std::string& name) const { return name == lastPress_ && repeats_ >= 2; }
    // Presses repeat honestly across screens (play, level after level): only one screen's count.
    void ForgetPresses();

    // Presses the button `name` (a name or a path) names, as the listing shows it, then waits.
    void Press(const std::string& name, double now, double thenWait);
    void Tap(glm::vec2 screen, double now);
    void Drag(glm::vec2 from, glm::vec2 to, double now);
    void Pinch(glm::vec2 centre, float from, float to, double now);
    // Takes no move before `until` (game seconds).
    void WaitUntil(double until) { waitUntil_ = until; }

    // Uniform in [0, 1), from the generator's raw output, so a seed plays alike whatever the
    // standard library.
    double Uniform();
    double Between(double low, double high) { return low + (high - low) * Uniform(); }
    // The generator's next raw draw.
    std::uint32_t Draw() { return static_cast<std::uint32_t>(random_()); }

private:
    // Queues a gesture lasting `seconds` and waits `settle` more for the scene to come to rest.
    void Gesture(Script::Command command, double now, double seconds, double settle);

    ScriptRunner input_{{}};
    BotScreen screen_;
    std::mt19937 random_;
    double waitUntil_ = 0;
    std::string lastPress_;
    int repeats_ = 0;
};

}  // namespace catnook::app

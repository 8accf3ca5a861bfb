#include "app/bot/BotHands.h"

#include <utility>

namespace catnook::app {

namespace {
// A player's pace, in game seconds.
constexpr double kDragSeconds = 0.35;
constexpr double kPinchSeconds = 0.4;
}  // namespace

void BotHands::ForgetPresses() {
    lastPress_.clear();
    repeats_ = 0;
}

double BotHands::Uniform() {
    return static_cast<double>(random_()) / 4294967296.0;
}

void BotHands::Press(const std::string& name, double now, double thenWait) {
    repeats_ = name == lastPress_ ? repeats_ + 1 : 0;
    lastPress_ = name;
    // Press what the listing shows, so the press reaches the button on screen.
    if (const auto listed = screen_.OnScreen(name)) {
        Script::Command command;
        command.kind = Script::Kind::Press;
        command.at = now;
        command.name = *listed;
        input_.Push(std::move(command));
    }
    waitUntil_ = now + thenWait;
}

void BotHands::Tap(glm::vec2 screen, double now) {
    Script::Command command;
    command.kind = Script::Kind::Tap;
    command.at = now;
    command.from = screen;
    input_.Push(std::move(command));
}

void BotHands::Drag(glm::vec2 from, glm::vec2 to, double now) {
    Script::Command command;
    command.kind = Script::Kind::Drag;
    command.at = now;
    command.from = from;
    command.to = to;
    command.duration = static_cast<float>(kDragSeconds);
    input_.Push(std::move(command));
    waitUntil_ = now + kDragSeconds + 0.3;
}

void BotHands::Pinch(glm::vec2 centre, float from, float to, double now) {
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

}  // namespace catnook::app

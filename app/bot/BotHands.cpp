/*
 * Turns the bot's decisions into script commands stamped with game time and queues them on one
 * input runner. Presses and gestures also set the time before which Ready refuses the next
 * decision. A tap leaves that time as it was, so a pause after it has to come from WaitUntil.
 */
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
    // The generator yields 0 to 2^32 - 1, so dividing by 2^32 never reaches 1; a draw of
    // 2147483648 gives 0.5.
    return static_cast<double>(random_()) / 4294967296.0;
}

void BotHands::Press(const std::string& name, double now, double thenWait) {
    // The first press counts 0, the third running counts 2, where Stale begins. A press of a
    // button that is not listed counts and waits too, though nothing is queued.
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
    command.from = from;
    command.to = to;
    Gesture(std::move(command), now, kDragSeconds, 0.3);
}

void BotHands::Pinch(glm::vec2 centre, float from, float to, double now) {
    Script::Command command;
    command.kind = Script::Kind::Pinch;
    command.from = centre;
    command.distanceFrom = from;
    command.distanceTo = to;
    Gesture(std::move(command), now, kPinchSeconds, 0.4);
}

void BotHands::Gesture(Script::Command command, double now, double seconds, double settle) {
    command.at = now;
    command.duration = static_cast<float>(seconds);
    input_.Push(std::move(command));
    // A drag at 10 s blocks the next move until 10 + 0.35 + 0.3 = 10.65 s, a pinch until 10.8 s.
    waitUntil_ = now + seconds + settle;
}

}  // namespace catnook::app

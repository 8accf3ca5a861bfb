#pragma once
// The play-bot: plays the game from wherever the save stands (tutorial, menu, levels), as a player
// would, through the same input path as play scripts. Before each frame it looks at what the
// screen shows (the active scene, the buttons on screen, the level camera and the cats that show
// at it), keeps the report of what happened, and leaves the next move to its menu navigator
// outside a level and to its level searcher in one. Every choice comes from one generator seeded
// from the options, so a seed plays the same run every time.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/bot/BotAttempt.h"
#include "app/bot/BotHands.h"
#include "app/bot/BotOptions.h"
#include "app/bot/BotReport.h"
#include "app/bot/LevelParts.h"
#include "app/bot/LevelSearcher.h"
#include "app/bot/MenuNavigator.h"
#include "engine/core/Event.h"
#include "game/Scenes/GameContent.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace catnook {
class FindManager;
}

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
    const std::optional<std::string>& error() const { return hands_.error(); }
    const BotReport& report() const { return report_; }

private:
    void Observe(engine::Engine& engine, double now);
    void StartAttempt(engine::Engine& engine, const FindManager& find, const std::string& id, double now);
    void Decide(engine::Engine& engine, double now);
    BotLevelRecord& Record() { return report_.levels.back(); }

    BotOptions options_;
    std::filesystem::path dataFolder_;
    BotReport report_;
    BotHands hands_;
    MenuNavigator navigator_;
    LevelSearcher searcher_;

    double lastAttemptStart_ = 0;
    std::chrono::steady_clock::time_point levelStartedWall_;
    const engine::Scene* lastScene_ = nullptr;
    LevelParts parts_;
    std::optional<BotAttempt> attempt_;
    double nextRssAt_ = 0;
    std::uintmax_t eventLogStart_ = 0;
    // Lines may come from any thread.
    std::atomic<int> errorLines_{0};
    engine::Subscription errors_;
};

}  // namespace catnook::app

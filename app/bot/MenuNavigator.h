#pragma once
// The play-bot outside a level: it answers the windows that stop play, claims rewards, opens
// today's daily puzzle or plays the campaign's next level, checks the save after each win, and
// once its levels are won starts the replays it was asked for, then quits.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/bot/BotOptions.h"
#include "app/bot/BotReport.h"
#include "game/Scenes/GameContent.h"

namespace engine {
class Engine;
}

namespace catnook::app {

class BotHands;

class MenuNavigator {
public:
    // Adds the campaign's setting names to the report.
    MenuNavigator(const BotOptions& options, const GameContent& content, BotHands& hands, BotReport& report);

    // The campaign's levels in the order they are played, setting by setting.
    const std::vector<std::vector<std::string>>& campaign() const { return campaign_; }
    // The level's setting and position in it; none for a level outside the campaign.
    std::optional<std::pair<int, int>> PlaceInCampaign(const std::string& id) const;
    // A level won: the save is checked once the menu is back.
    void Won(const std::string& id);
    // Presses away a window that stops play until answered, wherever it comes up; true when it did.
    bool Dismiss(double now);
    void AtMenu(engine::Engine& engine, double now);
    // Every level asked for is won and the game was asked to quit.
    bool done() const { return done_; }

private:
    // Starts the next replay with new spots of a won level, as the map's "New spots" does.
    void StartReplay(engine::Engine& engine);
    void CheckSavedLevel();

    const BotOptions& options_;
    BotHands& hands_;
    BotReport& report_;
    std::vector<std::vector<std::string>> campaign_;
    std::map<std::string, std::pair<int, int>> placeInCampaign_;
    int campaignLevels_ = 0;
    // Campaign levels won at least once.
    std::vector<std::string> wonIds_;
    // Replays with new spots started so far.
    int replaysStarted_ = 0;
    // Set by a win, cleared once the menu is back and the save has been checked.
    bool checkSave_ = false;
    bool done_ = false;
};

}  // namespace catnook::app

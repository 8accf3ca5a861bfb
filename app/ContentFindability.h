#pragma once
// The findability rules over a whole content folder: every campaign level and every other level
// file (the daily ones), each painted offscreen and measured. Optionally writes the findability
// report: findability.md (a table per level, and the mean visible share per level through each
// setting) and one picture per level with each cat outlined in a colour by how much of it shows.

#include <filesystem>
#include <string>
#include <vector>

#include "app/LevelFindability.h"
#include "game/Scenes/GameContent.h"

namespace catnook::app {

class ContentFindability {
public:
    struct Level {
        std::string id;
        // Index of the campaign setting that plays it; -1 for a level outside the campaign.
        int setting = -1;
        std::vector<CatFindability> cats;
        // The level's candidate spots for replays, measured as its cats.
        bool candidates = false;
    };

    // `reportFolder` empty: measure only.
    static std::vector<Level> Measure(const std::filesystem::path& contentFolder, const GameContent& content,
                                      const std::filesystem::path& reportFolder = {});
    // The measure's rules for each level, and for each campaign setting that its last level shows
    // its cats less, on the mean, than its first does by kMinRise: the difficulty rises through it.
    static std::vector<std::string> Problems(const std::vector<Level>& levels);
    static constexpr float kMinRise = 0.03f;
    // The mean share of its cats that shows.
    static float MeanVisible(const Level& level);
};

}  // namespace catnook::app

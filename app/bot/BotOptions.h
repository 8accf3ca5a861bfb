#pragma once
// How the play-bot plays: its seed, how clumsy it is and whether it watches rewarded ads.

#include <cstdint>
#include <filesystem>
#include <optional>

namespace catnook::app {

struct BotOptions {
    std::uint32_t seed = 1;
    // Share of taps aimed at nothing (0 to 1).
    double missRate = 0.05;
    // Watches rewarded ads when they are offered: hints with the ad badge, revives, the wand, claims.
    bool watchAds = true;
    // Levels to win before the bot quits; unset: until every campaign level has been won once.
    std::optional<int> levels;
    // Searching this long (game seconds) without a find makes it ask for a hint.
    double hintAfterSeconds = 30;
    // Replays with new spots of won levels, each with a seed of its own, once the levels are won.
    int replays = 0;
    // Where the balance report goes (JSON; an SVG summary beside it).
    std::optional<std::filesystem::path> report;
};

}  // namespace catnook::app

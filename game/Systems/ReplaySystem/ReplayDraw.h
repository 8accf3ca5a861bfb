#pragma once
// New spots for a replay: the level's cats drawn from its candidate spots by a seed, with the
// drawn spots' covers added to the art. The same seed always draws the same spots, on every
// platform: the draw uses a fixed generator and no library distribution.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/Scenes/LevelLayout.h"

namespace catnook {

class ReplayDraw {
public:
    // Which of `candidates` spots a draw of `cats` takes, in draw order (all when there are fewer).
    static std::vector<std::size_t> Pick(std::size_t candidates, std::size_t cats, std::uint32_t seed);
    // The level with its cats in the drawn spots; seed 0, or a level without candidates, keeps the
    // level's own.
    static LevelLayout Drawn(const LevelLayout& level, std::uint32_t seed);
    // The level with a cat in every candidate spot and every cover painted: each candidate looks
    // as it does in any draw, since no cover hides another candidate.
    static LevelLayout AllSpots(const LevelLayout& level);
    // The scene a level's replays are played in.
    static std::string SceneName(const std::string& levelId) { return levelId + "~replay"; }
};

}  // namespace catnook

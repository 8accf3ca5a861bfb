/*
 * Builds replay layouts from a level: Pick turns a seed into distinct candidate indexes, Drawn
 * puts the cats in those spots, and AllSpots fills them all without a draw.
 */
#include "game/Systems/ReplaySystem/ReplayDraw.h"

#include <numeric>
#include <random>
#include <utility>

namespace catnook {

std::vector<std::size_t> ReplayDraw::Pick(std::size_t candidates, std::size_t cats, std::uint32_t seed) {
    std::vector<std::size_t> order(candidates);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::mt19937 generator(seed);
    const std::size_t taken = std::min(cats, candidates);
    // The first steps of a Fisher-Yates shuffle.
    for (std::size_t i = 0; i < taken; ++i) {
        // i stays below candidates, so the divisor is at least 1. With 5 candidates and i = 2, j
        // falls in 2 to 4, so indexes already taken cannot come up again.
        const std::size_t j = i + static_cast<std::size_t>(generator() % (candidates - i));
        std::swap(order[i], order[j]);
    }
    order.resize(taken);
    return order;
}

LevelLayout ReplayDraw::Drawn(const LevelLayout& level, std::uint32_t seed) {
    LevelLayout drawn = level;
    if (seed == 0 || level.candidates.empty()) return drawn;
    // Only the points are replaced; the copied art stays, and covers go after it.
    drawn.points.clear();
    for (std::size_t index : Pick(level.candidates.size(), level.points.size(), seed)) {
        const SpotLayout& spot = level.candidates[index];
        drawn.points.push_back(spot.cat);
        // A front prop over the cat: painted after the level's own front props.
        if (spot.cover) drawn.art.push_back(*spot.cover);
    }
    return drawn;
}

LevelLayout ReplayDraw::AllSpots(const LevelLayout& level) {
    LevelLayout all = level;
    all.points.clear();
    for (const SpotLayout& spot : level.candidates) {
        all.points.push_back(spot.cat);
        if (spot.cover) all.art.push_back(*spot.cover);
    }
    return all;
}

}  // namespace catnook

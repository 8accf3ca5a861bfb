/*
 * Builds the built-in level by setting just its eight cats' positions, radii and drawings; the
 * level's other fields keep the defaults of LevelLayout.
 */
#include "game/Scenes/LevelLayout.h"

namespace catnook {

LevelLayout LevelLayout::FirstLevel() {
    LevelLayout level;
    level.points = {{{-9, 12}, 1.6f, "cat-sitting"},  {{7, 15}, 1.4f, "cat-curled"},
                    {{-13, -4}, 1.5f, "cat-peeking"}, {{4, 2}, 1.5f, "cat-stretching"},
                    {{14, -12}, 1.4f, "cat-sitting"}, {{-5, -16}, 1.6f, "cat-curled"},
                    {{11, 8}, 1.3f, "cat-peeking"},   {{-15, 18}, 1.5f, "cat-stretching"}};
    return level;
}

}  // namespace catnook

#pragma once
// A daily puzzle level: a level that grants hints when won.

#include "engine/json/Field.h"
#include "game/Systems/LevelsSystem/Data/LevelData.h"

namespace catnook {

struct DailyLevelData : LevelData {
    int hintReward = 2;
    // The level's time limit in seconds, copied from its layout as the game boots (the play
    // window shows it); 0 while unknown.
    float timeLimit = 0;

    CATNOOK_FIELDS(DailyLevelData, levelScene, hintReward)

    int HintReward() const { return hintReward; }
};

}  // namespace catnook

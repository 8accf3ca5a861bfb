#pragma once
// The hint earning schedule: two curves over the completed-level count.

#include "engine/json/Field.h"
#include "engine/tween/AnimationCurve.h"

namespace catnook {

struct HintRewardData {
    // How many more levels must be completed for the next reward.
    engine::AnimationCurve hintTargetLevelCurve = engine::AnimationCurve::Linear(0, 5, 1, 5);
    // How many hints that reward grants.
    engine::AnimationCurve hintRewardCurve = engine::AnimationCurve::Linear(0, 2, 1, 2);

    CATNOOK_FIELDS(HintRewardData, hintTargetLevelCurve, hintRewardCurve)

    // Values at the completed-level count, truncated toward zero.
    int GetTargetHint(int levelIndex) const;
    int GetRewardAt(int levelIndex) const;
};

}  // namespace catnook

#include "game/Systems/HintSystem/Data/HintRewardData.h"

#include <cmath>
#include <limits>

namespace catnook {

namespace {
// Truncation toward zero; a value no int can hold (a broken curve) saturates instead of being
// undefined.
int Truncate(float value) {
    if (std::isnan(value)) return 0;
    constexpr float kMax = 2147483520.0f;  // the largest float below 2^31
    if (value >= kMax) return std::numeric_limits<int>::max();
    if (value <= -kMax) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
}  // namespace

int HintRewardData::GetTargetHint(int levelIndex) const {
    return Truncate(hintTargetLevelCurve.Evaluate(static_cast<float>(levelIndex)));
}

int HintRewardData::GetRewardAt(int levelIndex) const {
    return Truncate(hintRewardCurve.Evaluate(static_cast<float>(levelIndex)));
}

}  // namespace catnook

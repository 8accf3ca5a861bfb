#pragma once
// The time-out screen of the daily level: an advertisement for extra time, or a fresh try. It
// works as the lives' fail screen does and is drawn above it.

#include "game/UI/GameplayLevelUI/FailUI.h"

namespace catnook {

class TimeFailUI : public FailUI {};

}  // namespace catnook

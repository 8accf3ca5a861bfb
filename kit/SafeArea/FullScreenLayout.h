#pragma once
// Stretches its object over the whole screen though its parent is laid out in a part of it (the
// safe area, a menu's column): a modal's dim reaches over the notch, the banner's strip and the
// sides of a wide window, while what sits on it stays where its parent lays it out.

#include "kit/SafeArea/FollowingLayout.h"

namespace kit {

class FullScreenLayout : public FollowingLayout {
protected:
    void Apply() override;
};

}  // namespace kit

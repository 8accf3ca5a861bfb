#pragma once
// Stretches its object over the whole screen though its parent is laid out in the safe area: a
// modal's dim reaches over the notch and the banner's strip, while what sits on it stays inside
// the safe area. Set once, when created, as the safe-area layout is.

#include "engine/object/Component.h"

namespace kit {

class FullScreenLayout : public engine::Component {
protected:
    void Awake() override;
};

}  // namespace kit

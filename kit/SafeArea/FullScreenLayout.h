#pragma once
// Stretches its object over the whole screen though its parent is laid out in a part of it (the
// safe area, a menu's column): a modal's dim reaches over the notch, the banner's strip and the
// sides of a wide window, while what sits on it stays where its parent lays it out. It follows
// its parent as the screen changes.

#include "engine/object/Component.h"

namespace kit {

class FullScreenLayout : public engine::Component {
protected:
    void Awake() override { Apply(); }
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void Apply();
};

}  // namespace kit

#pragma once
// A layout that lays its object out when it is created, each time it is enabled and after every
// frame, so it follows the screen as it changes: a desktop window is resized at run time, or made
// fullscreen.

#include "engine/object/Component.h"

namespace kit {

class FollowingLayout : public engine::Component {
protected:
    void Awake() override { Apply(); }
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }

    // Lays the object out for the screen as it is now.
    virtual void Apply() = 0;
};

}  // namespace kit

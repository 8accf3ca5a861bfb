#pragma once

#include "engine/object/Component.h"

namespace Features::SimpleAnimation {

// Makes an object that is activated by plain means still play its show animations and start its
// loops, by showing it with animation whenever it becomes active.
class OnEnableAutoStarter : public engine::Component {
protected:
    void OnEnable() override;
};

}  // namespace Features::SimpleAnimation

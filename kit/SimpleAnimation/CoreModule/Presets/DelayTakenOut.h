#pragma once

#include "kit/SimpleAnimation/CoreModule/Core/ChangableFloat.h"

namespace Features::SimpleAnimation::CoreModule::Presets {

// Holds a delay field at a single 0 for as long as it lives and puts the configured value back
// afterwards: the loop presets build their inner cycle without its delay and give it once to the
// whole loop instead.
class DelayTakenOut {
public:
    explicit DelayTakenOut(ChangableFloat& field) : field_(field), saved_(field) {
        field_ = ChangableFloat(0.0f);
    }
    ~DelayTakenOut() { field_ = saved_; }
    DelayTakenOut(const DelayTakenOut&) = delete;
    DelayTakenOut& operator=(const DelayTakenOut&) = delete;

private:
    ChangableFloat& field_;
    ChangableFloat saved_;
};

}  // namespace Features::SimpleAnimation::CoreModule::Presets

#pragma once
// Punches its object when the button on it is pressed (the screen's motion gives the punch).

#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "game/UI/Motion/TransformPunch.h"
#include "kit/SimpleAnimation/CoreModule/Presets/PunchPreset.h"

namespace catnook {

class PunchOnClick : public engine::Component {
public:
    Features::SimpleAnimation::CoreModule::Presets::PunchPreset punch;

protected:
    void Start() override;
    // A hidden button keeps its rest look for its next show.
    void OnDisable() override;

private:
    engine::Subscription clicked_;
    TransformPunch punching_;
};

}  // namespace catnook

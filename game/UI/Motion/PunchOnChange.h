#pragma once
// Punches its object each time the text of the label on it changes, so a counter draws the eye
// when it counts (the screen's motion gives the punch). The text it first sees is not a change.

#include <optional>
#include <string>

#include "engine/object/Component.h"
#include "game/UI/Motion/TransformPunch.h"
#include "kit/SimpleAnimation/CoreModule/Presets/PunchPreset.h"

namespace catnook {

class PunchOnChange : public engine::Component {
public:
    Features::SimpleAnimation::CoreModule::Presets::PunchPreset punch;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    std::optional<std::string> seen_;
    TransformPunch punching_;
};

}  // namespace catnook

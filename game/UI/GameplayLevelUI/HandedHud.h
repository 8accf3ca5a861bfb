#pragma once
// Mirrors the level's top band for a left-handed player: the objects it names, direct children of
// the canvas it sits on, change sides (anchors, pivot and offset mirrored across the screen's
// middle), so the hint and wand buttons come to the left hand and the settings gear goes right.
// It goes by the objects' names, whatever builds them, and follows the option as it changes.

#include <array>
#include <string_view>

#include "engine/object/Component.h"

namespace catnook {

class HandedHud : public engine::Component {
public:
    static constexpr std::array<std::string_view, 6> kMirrored{"LifeUI",
                                                               "GoalUI",
                                                               "hintButtonContent",
                                                               "MagicWandUI",
                                                               "openButtonContent",
                                                               "minusLifeFloatingViewSpawn"};

    void Start() override;
    void Update() override;

    bool mirrored() const { return mirrored_; }

private:
    void Mirror();

    bool mirrored_ = false;
};

}  // namespace catnook

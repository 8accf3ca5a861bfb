#pragma once
// The current setting's own scenery behind the menu, washed out so the panels read over it: its
// sky (or wall) filling the screen and its horizon band along the bottom. A setting without
// scenery of its own leaves the menu's plain background.

#include <string>

#include "engine/object/Component.h"

namespace engine {
class Image;
}

namespace catnook {

class ProggressionManager;

class MenuBackdrop : public engine::Component {
public:
    struct Scenery {
        std::string base;  // square, fills the screen
        std::string band;  // wide, sits on the bottom edge
    };

    engine::Image* baseImage = nullptr;
    engine::Image* bandImage = nullptr;

    // The scenery of a setting by its menu icon's name; empty names for an unknown setting.
    static Scenery SceneryOf(const std::string& settingIcon);

    void Construct(ProggressionManager* proggressionManager) {
        this->proggressionManager = proggressionManager;
    }
    void Initialize();

private:
    ProggressionManager* proggressionManager = nullptr;
};

}  // namespace catnook

#pragma once
// The current setting's own scenery behind the menu, washed out so the panels read over it: its
// sky (or wall) filling the screen and its horizon band along the bottom. A setting without
// scenery of its own leaves the menu's plain background. Both keep their shape and grow to cover
// a wider or taller backdrop (a landscape window).

#include <string>

#include <glm/vec2.hpp>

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
    // The least sizes of the two, in layout units; the band sits on the bottom edge.
    glm::vec2 baseSize{1920, 1920};
    glm::vec2 bandSize{2400, 480};

    // The scenery of a setting by its menu icon's name; empty names for an unknown setting.
    static Scenery SceneryOf(const std::string& settingIcon);

    void Construct(ProggressionManager* proggressionManager) {
        this->proggressionManager = proggressionManager;
    }
    void Initialize();

protected:
    void LateUpdate() override;

private:
    ProggressionManager* proggressionManager = nullptr;
};

}  // namespace catnook

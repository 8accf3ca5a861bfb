#pragma once
// What UI elements that draw have in common: a colour, and whether they take raycasts. Enabled
// graphics are listed, so a raycast visits the few elements that draw instead of every object.

#include <glm/vec4.hpp>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/EnabledList.h"

namespace engine {

class Graphic : public Component {
public:
    glm::vec4 color{1, 1, 1, 1};
    bool raycastTarget = true;

    // Graphics active and enabled now, in the order they were enabled.
    static const std::vector<Graphic*>& Enabled() { return enabled_.items(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ProcessState;  // clears what a test's engine left behind
    static inline EnabledList<Graphic> enabled_;
};

}  // namespace engine

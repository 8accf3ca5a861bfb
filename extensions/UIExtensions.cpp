#include <algorithm>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/ui/UIRaycast.h"
#include "extensions/Extensions.h"

namespace extensions {

bool Extensions::IsPointerOverUIObject(std::span<const std::string> exceptionTags) {
    if (!engine::Input::GetMouseButton(0)) return false;
    glm::vec3 pointer = engine::Input::mousePosition();
    for (auto* hit : engine::UIRaycast::RaycastAll({pointer.x, pointer.y}))
        if (std::find(exceptionTags.begin(), exceptionTags.end(), hit->tag()) == exceptionTags.end())
            return true;
    return false;
}

}  // namespace extensions

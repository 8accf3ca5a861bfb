#include "engine/render/Material.h"

namespace engine {

glm::vec4 Material::GetColor(const std::string& name) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? glm::vec4{1, 1, 1, 1} : it->second;
}

}  // namespace engine

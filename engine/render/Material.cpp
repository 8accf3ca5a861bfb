/*
 * Looks up named colours and texture placements; reads fall back to defaults without storing
 * anything, while the texture setters go through Texture, which creates a missing entry.
 */
#include "engine/render/Material.h"

namespace engine {

glm::vec4 Material::GetColor(const std::string& name) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? glm::vec4{1, 1, 1, 1} : it->second;
}

glm::vec2 Material::GetTextureOffset(std::string_view name) const {
    auto it = textures_.find(name);
    return it != textures_.end() ? it->second.offset : glm::vec2(0.0f);
}

glm::vec2 Material::GetTextureScale(std::string_view name) const {
    auto it = textures_.find(name);
    return it != textures_.end() ? it->second.scale : glm::vec2(1.0f);
}

Material::TextureValues& Material::Texture(std::string_view name) {
    auto it = textures_.find(name);
    // A new entry starts at offset 0 and scale 1, so setting one leaves the other neutral.
    if (it == textures_.end()) it = textures_.emplace(std::string(name), TextureValues{}).first;
    return it->second;
}

}  // namespace engine

#pragma once
// Named shader values of a renderer ("_Color" and the like). Renderers share a material until
// one asks for its own instance, so changing that instance touches only one renderer. A texture
// property ("_MainTex" is an image's sprite) has a scale over what it is drawn on (1: once
// across; 4: four times) and an offset in texture units, the texture repeating without end.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Material {
public:
    // The colour under name; opaque white when it was never set.
    glm::vec4 GetColor(const std::string& name) const;
    void SetColor(const std::string& name, glm::vec4 color) { colors_[name] = color; }
    bool HasColor(const std::string& name) const { return colors_.count(name) != 0; }

    static constexpr std::string_view kMainTex = "_MainTex";
    // (0, 0) and (1, 1) for a property never set.
    glm::vec2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, glm::vec2 offset) { Texture(name).offset = offset; }
    glm::vec2 GetTextureScale(std::string_view name) const;
    void SetTextureScale(std::string_view name, glm::vec2 scale) { Texture(name).scale = scale; }

private:
    struct TextureValues {
        glm::vec2 offset{0.0f};
        glm::vec2 scale{1.0f};
    };
    TextureValues& Texture(std::string_view name);

    std::map<std::string, glm::vec4> colors_;
    std::map<std::string, TextureValues, std::less<>> textures_;
};

}  // namespace engine

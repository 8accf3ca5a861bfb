#pragma once
// Named shader values of a renderer ("_Color" and the like). Renderers share a material until
// one asks for its own instance, so changing that instance touches only one renderer.

#include <glm/vec4.hpp>
#include <map>
#include <string>

namespace engine {

class Material {
public:
    // The colour under name; opaque white when it was never set.
    glm::vec4 GetColor(const std::string& name) const;
    void SetColor(const std::string& name, glm::vec4 color) { colors_[name] = color; }
    bool HasColor(const std::string& name) const { return colors_.count(name) != 0; }

private:
    std::map<std::string, glm::vec4> colors_;
};

}  // namespace engine

#pragma once
// Draws a piece of world art (by name) at its object's transform, tinted by its material's
// "_Color". Drawing order: higher sortingOrder on top.

#include <memory>
#include <string>

#include "engine/object/Component.h"
#include "engine/render/Material.h"

namespace engine {

class MeshRenderer : public Component {
public:
    std::string art;
    int sortingOrder = 0;
    std::shared_ptr<Material> sharedMaterial = std::make_shared<Material>();

    // This renderer's own material: copied from the shared one on first use, then kept.
    Material& material();
    bool HasOwnMaterial() const { return ownMaterial_ != nullptr; }

private:
    std::shared_ptr<Material> ownMaterial_;
};

}  // namespace engine

/*
 * Clones the shared material once, or a default one when it is null, and repoints sharedMaterial
 * at the clone.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

Material& MeshRenderer::material() {
    if (!ownMaterial_) {
        ownMaterial_ = std::make_shared<Material>(sharedMaterial ? *sharedMaterial : Material{});
        sharedMaterial = ownMaterial_;
    }
    return *ownMaterial_;
}

}  // namespace engine

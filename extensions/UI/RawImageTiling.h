#pragma once
// Keeps the tiles of its object's raw image at one size in layout units, so a wider or taller
// rectangle (a landscape window) shows more of the pattern instead of stretched tiles. Only the
// region's size changes: a scroller's offset carries on.

#include "engine/object/Component.h"

namespace extensions {

class RawImage;

class RawImageTiling : public engine::Component {
public:
    // Layout units one tile of the pattern takes, across and down.
    float tileSize = 270;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    RawImage* image = nullptr;
};

}  // namespace extensions

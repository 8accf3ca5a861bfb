#pragma once
// Scrolls the raw image on its object endlessly while active, for animated backgrounds: the
// region moves by -speed * xDirection and +speed * yDirection texture units a second of game
// time and relies on the pattern wrapping.

#include "extensions/UI/TextureScroller.h"

namespace extensions {

class RawImage;

class RawImageScroller : public TextureScroller {
protected:
    void Awake() override;
    void Move(float dt) override;

private:
    RawImage* _image = nullptr;
};

}  // namespace extensions

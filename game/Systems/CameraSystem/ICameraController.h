#pragma once
// The level camera as the level's services see it. (Pan, zoom and glide arrive with level play.)

namespace catnook {

class ICameraController {
public:
    virtual ~ICameraController() = default;
    virtual void Initialize() = 0;
};

}  // namespace catnook

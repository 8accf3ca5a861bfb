#pragma once
// The boot scene's screen: the loading bar.

#include "engine/object/Component.h"

namespace catnook {

class LoadingUI;

class BootSceneCanvas : public engine::Component {
public:
    // Locates the loading bar below the canvas.
    void Construct();
    catnook::LoadingUI* LoadingUI() const { return loadingUI; }

private:
    catnook::LoadingUI* loadingUI = nullptr;
};

}  // namespace catnook

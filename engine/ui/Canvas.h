#pragma once
// The root of a UI tree: drawn over the world in sorting order (higher on top). Enabled canvases
// are listed, so UI queries visit canvases without searching every scene's objects.

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/EnabledList.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {

class Canvas : public Component {
public:
    int sortingOrder = 0;
    bool overrideSorting = false;
    // Used by an outermost canvas; nested canvases take their outermost canvas's scale.
    CanvasScaler scaler;
    // An outermost canvas covers the whole screen; one laid out by its own rectangle takes the
    // part of the screen its anchors give (a safe-area layout sets this).
    bool layoutOwnRect = false;

    // Canvases active and enabled now, in the order they were enabled.
    static const std::vector<Canvas*>& Enabled() { return enabled_.items(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ProcessState;  // clears what a test's engine left behind
    static inline EnabledList<Canvas> enabled_;
};

}  // namespace engine

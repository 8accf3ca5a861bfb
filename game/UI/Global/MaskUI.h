#pragma once
// Dims the whole screen except chosen UI elements, which get a canvas of their own sorted above
// the dimming layer (and above the global canvas that holds it) for as long as the mask is up.

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

namespace catnook {

class MaskUI : public engine::Component {
public:
    engine::GameObject* content = nullptr;
    // One above the global canvas (10), which holds the dimming.
    int unmaskSortingOrder = 11;
    // The canvases masking added to lit elements; clearing destroys them.
    std::vector<engine::Ref<engine::Canvas>> unmaskedObjects;

    // Fades the dimming in unless it is already up (or coming up): a running show is not restarted.
    void Mask();
    void Mask(const std::vector<engine::GameObject*>& objectsToUnmask);
    void Mask(engine::GameObject* objectToUnmask);
    // Fades the dimming out and drops the canvases masking added.
    void Unmask();
    void ClearObjects();

    bool IsMasked() const { return isMasked_; }

    // Builds the mask's objects below the global canvas.
    static void BuildPrefab(engine::GameObject& globalCanvas);

private:
    // An element's own canvas, raised above the dimming while it is lit and put back afterwards
    // (destroying it would break the element's drawing for good).
    struct RaisedCanvas {
        engine::Ref<engine::Canvas> canvas;
        bool overrideSorting = false;
        int sortingOrder = 0;
    };
    std::vector<RaisedCanvas> raisedCanvases_;

    // Set from Mask until Unmask: while the dimming fades out its object is still active, and a
    // Mask then must bring it back rather than let the fade-out switch it off.
    bool isMasked_ = false;
};

}  // namespace catnook

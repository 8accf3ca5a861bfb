#pragma once
// Alpha, interactivity and raycast blocking for a UI subtree; groups multiply down the tree
// unless a group ignores its parents.

#include "engine/object/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The values in force on an object, combining every group above it (and on it).
    struct Effective {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effective EffectiveFor(const GameObject& object);
};

}  // namespace engine

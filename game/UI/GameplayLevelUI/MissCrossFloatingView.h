#pragma once
// The cross shown where a missed tap landed. Pooled; the miss layer shows, hides and returns it.

#include "game/UI/Global/Floating/FloatingView.h"

namespace engine {
class GameObject;
}

namespace catnook {

class MissCrossFloatingView : public FloatingView {
public:
    static constexpr const char* kPrefabName = "MissCrossFloatingView";

    static void BuildPrefab(engine::GameObject& root);
};

}  // namespace catnook

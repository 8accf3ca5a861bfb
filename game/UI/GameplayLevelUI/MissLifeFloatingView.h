#pragma once
// The "-1" shown by the life counter when a tap misses. Pooled; the miss layer shows, hides and returns it.

#include "game/UI/Global/Floating/FloatingView.h"

namespace engine {
class GameObject;
}

namespace catnook {

class MissLifeFloatingView : public FloatingView {
public:
    static constexpr const char* kPrefabName = "MissLifeFloatingView";

    static void BuildPrefab(engine::GameObject& root);
};

}  // namespace catnook

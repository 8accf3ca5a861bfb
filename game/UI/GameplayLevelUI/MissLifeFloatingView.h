#pragma once
// The "-1" shown by the life counter when a tap misses. Pooled; the miss layer shows, hides and returns it.

#include "engine/object/Component.h"

namespace engine {
class GameObject;
}

namespace catnook {

class MissLifeFloatingView : public engine::Component {
public:
    static constexpr const char* kPrefabName = "MissLifeFloatingView";

    engine::GameObject* content = nullptr;

    static void BuildPrefab(engine::GameObject& root);
};

}  // namespace catnook

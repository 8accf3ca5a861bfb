#pragma once
// The cross shown where a missed tap landed. Pooled; the miss layer shows, hides and returns it.

#include "engine/object/Component.h"

namespace engine {
class GameObject;
}

namespace catnook {

class MissCrossFloatingView : public engine::Component {
public:
    static constexpr const char* kPrefabName = "MissCrossFloatingView";

    engine::GameObject* content = nullptr;

    static void BuildPrefab(engine::GameObject& root);
};

}  // namespace catnook

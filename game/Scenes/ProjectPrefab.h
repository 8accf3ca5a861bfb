#pragma once
// Builds the project object: the project context, its installer and every project service.

namespace engine {
class GameObject;
}

namespace catnook {

struct ProjectPrefab {
    static void Build(engine::GameObject& root);
};

}  // namespace catnook

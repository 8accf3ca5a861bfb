#pragma once
// Builds the project object: the project context, its installer and every project service.

namespace engine {
class GameObject;
}

namespace catnook {

struct GameContent;

struct ProjectPrefab {
    // The services read the campaign, the collection and the hint schedule from `content`.
    static void Build(engine::GameObject& root, const GameContent& content);
};

}  // namespace catnook

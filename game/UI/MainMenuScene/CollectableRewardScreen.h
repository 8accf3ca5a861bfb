#pragma once
// Builds the new friend's card over the menu: the animal, its name and story, and Collect.

namespace engine {
class GameObject;
}

namespace catnook {

struct CollectableRewardScreen {
    static void Build(engine::GameObject& canvas);
};

}  // namespace catnook

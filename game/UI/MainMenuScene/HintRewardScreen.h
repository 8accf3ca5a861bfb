#pragma once
// Builds the hint reward's card over the menu: the reward, its doubled claim by an
// advertisement and the plain claim.

namespace engine {
class GameObject;
}

namespace catnook {

struct HintRewardScreen {
    static void Build(engine::GameObject& canvas);
};

}  // namespace catnook

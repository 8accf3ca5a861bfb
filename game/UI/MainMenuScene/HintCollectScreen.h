#pragma once
// Builds the hints-to-come panel under the setting panel: a hint icon, the reward's size and
// the levels still to win for it.

namespace engine {
class GameObject;
}

namespace catnook {

struct HintCollectScreen {
    static void Build(engine::GameObject& content);
};

}  // namespace catnook

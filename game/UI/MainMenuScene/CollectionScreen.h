#pragma once
// Builds the collection's button at the bottom middle of the menu and the screen it opens: a
// scrolling grid of animal cards under the counter and the two tabs, with the description card
// over it.

namespace engine {
class GameObject;
}

namespace catnook {

struct CollectionScreen {
    static void Build(engine::GameObject& content);
};

}  // namespace catnook

#pragma once
// Gives level services the level scope's container, for objects they create at run time.

namespace engine {
class Container;
}

namespace catnook {

struct GameplayLevelContainer {
    engine::Container* Container = nullptr;
};

}  // namespace catnook

#pragma once
// One collectable animal, granted when its setting is finished.

#include <string>

namespace catnook {

struct CollectableData {
    std::string name;
    std::string description;
    std::string sprite;
};

}  // namespace catnook

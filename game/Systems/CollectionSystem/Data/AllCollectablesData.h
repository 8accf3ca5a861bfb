#pragma once
// The collection: every collectable animal in display order.

#include <memory>
#include <vector>

#include "game/Systems/CollectionSystem/Data/CollectableData.h"

namespace catnook {

struct AllCollectablesData {
    std::vector<std::shared_ptr<CollectableData>> allCollectables;
};

}  // namespace catnook

#pragma once
// The collection: every collectable animal in the order the collection screen lists them.

#include <memory>
#include <vector>

#include "engine/json/Field.h"
#include "game/Systems/CollectionSystem/Data/CollectableData.h"
#include "game/Systems/CollectionSystem/Data/SharedRecordAdapter.h"

namespace catnook {

struct AllCollectablesData {
    std::vector<std::shared_ptr<CollectableData>> data;

    CATNOOK_FIELDS(AllCollectablesData, data)

    const std::vector<std::shared_ptr<CollectableData>>& Data() const { return data; }
    // The animal with this id, or null.
    std::shared_ptr<CollectableData> Find(const std::string& uniqueID) const;
};

}  // namespace catnook

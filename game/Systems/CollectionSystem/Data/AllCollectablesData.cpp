/*
 * Finds a collectable by id with a linear scan that skips empty entries and returns the first
 * match.
 */
#include "game/Systems/CollectionSystem/Data/AllCollectablesData.h"

#include <algorithm>

namespace catnook {

std::shared_ptr<CollectableData> AllCollectablesData::Find(const std::string& uniqueID) const {
    auto it = std::find_if(data.begin(), data.end(),
                           [&](const auto& item) { return item && item->uniqueID == uniqueID; });
    return it == data.end() ? nullptr : *it;
}

}  // namespace catnook

#pragma once
// One collectable animal, granted when its setting is finished. Only uniqueID is ever saved.

#include <string>

#include "engine/json/Field.h"

namespace catnook {

struct CollectableData {
    std::string uniqueID;
    std::string icon;  // sprite name
    std::string name;
    std::string description;

    CATNOOK_FIELDS(CollectableData, uniqueID, icon, name, description)

    const std::string& UniqueID() const { return uniqueID; }
    const std::string& Icon() const { return icon; }
    const std::string& Name() const { return name; }
    const std::string& Description() const { return description; }
};

}  // namespace catnook

#pragma once
// Merges a save brought from another device into the device's own so that no progress is lost:
// each registered record by its rule (SaveRegistry), the hints and settings following whichever
// save is further on in the campaign, so an old copy cannot bring spent hints back.

#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"

namespace catnook {

class SaveMerge {
public:
    struct Result {
        // Every registered record of the merged save, in the registry's order.
        std::vector<engine::PrefEntry> merged;
        // The records whose value differs from the device's: what an import writes.
        std::vector<engine::PrefEntry> writes;
        // The brought save is further on: the device's level in progress is another level.
        bool progressionMoved = false;
        // The level the player is at (1 for the first), before and after.
        int levelBefore = 1;
        int levelAfter = 1;
        // One line for each record that changes, "KEY: BEFORE -> AFTER".
        std::vector<std::string> changes;
    };

    // `device` and `brought` hold registered records (as SaveFile::Collect gives them); a record
    // either lacks counts as its owner's defaults.
    static Result Merge(const std::vector<engine::PrefEntry>& device,
                        const std::vector<engine::PrefEntry>& brought);
};

}  // namespace catnook

#pragma once
// What a player's save is, in one place: every record that belongs to the player, with its key,
// its owner and how an imported copy merges with the one on the device. Everything else in the
// store (the SDK's session counter and consent, the level being played, the device's own
// transfer history) belongs to the device and never leaves it, as do the SDK's device ids, which
// live in files of their own.
//
// A record may be absent from a store or from a transfer file (an owner not yet built, or one
// that has not written yet): it is then simply left out, so a new owner is one line below.

#include <span>
#include <string>
#include <string_view>

namespace catnook {

enum class SaveMergeRule {
    Furthest,        // the save that is further on in the campaign wins
    WithFurthest,    // taken from the same save as the furthest progression
    Union,           // everything either save owns, the device's first
    EitherComplete,  // complete when either save says so
    Later,           // the later of the two dates
    EitherSet,       // an integer flag set when either save has it set
    Better,          // per level the better of both: the faster time, the fewer misses
};

struct SaveRecord {
    enum class Kind { Json, Integer };

    std::string_view key;
    std::string_view owner;
    Kind kind;
    SaveMergeRule merge;
    // Reads a stored text as its owner does at start-up; false with the reason when it does not
    // read. Null for integer records.
    bool (*read)(std::string_view text, std::string& error);
};

class SaveRegistry {
public:
    // Every record that travels with the player, in the order files list them.
    static std::span<const SaveRecord> Records();
    static const SaveRecord* Find(std::string_view key);
    // The records of the level being played; they describe whichever level the progression
    // points at, so they go when an import moves it.
    static std::span<const std::string_view> LevelRecords();
};

}  // namespace catnook

#pragma once
// The best play of each level: its fastest time, its fewest misses and whether it was ever won
// without a miss. Campaign wins and replays both feed it; nothing else reads it for progression.
// The only writer of "LevelBestSaves".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Field.h"
#include "engine/object/Component.h"

namespace catnook {

class SLS;

class LevelBestManager : public engine::Component {
public:
    static constexpr const char* kSaveKey = "LevelBestSaves";

    struct LevelBest {
        std::string levelId;
        float bestTime = 0;  // seconds of play on the game clock
        int fewestMisses = 0;
        bool wonWithoutMiss = false;
        CATNOOK_FIELDS(LevelBest, levelId, bestTime, fewestMisses, wonWithoutMiss)
    };

    struct SaveData {
        std::vector<LevelBest> levels;
        CATNOOK_FIELDS(SaveData, levels)
    };

    // What a win did to the level's record.
    struct Outcome {
        float time = 0;
        // The best before this win; none for a level's first win.
        std::optional<float> previousBest;
        bool isNewBest = false;
        // The best after this win.
        float best() const { return isNewBest ? time : *previousBest; }
    };

    void Construct(SLS* sls) { this->sls = sls; }
    void Initialize();

    // Records a win of the level and stores the record.
    Outcome RecordWin(std::string_view levelId, float time, int misses);
    const LevelBest* Find(std::string_view levelId) const;

    // Both records' gains: per level the faster time, the fewer misses, a no-miss win of either.
    static SaveData Merged(const SaveData& mine, const SaveData& theirs);

    // "2:31": minutes and seconds, the seconds rounded down.
    static std::string FormatTime(float seconds);

    SaveData saveData;

private:
    SLS* sls = nullptr;
};

}  // namespace catnook

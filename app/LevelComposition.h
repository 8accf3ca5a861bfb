#pragma once
// How a level's illustration is composed, read from its file: whether every drawing and every cat
// rests on something, how often one look repeats in the start view, how the cats spread over
// kinds of perch and over poses, how many look-alikes there are, and how much of the start view
// each depth plane covers. The content check turns these into rules.

#include <map>
#include <string>
#include <vector>

#include "game/Scenes/LevelLayout.h"

namespace catnook::app {

struct CompositionMeasure {
    // Indexes of art items that are neither fixed nor standing on their support, and of cats
    // not sitting on theirs.
    std::vector<std::size_t> unsupportedArt;
    std::vector<std::size_t> unsupportedCats;
    // The look (drawing and tint) seen most often in the start view, and how often.
    std::string mostCopied;
    int maxCopies = 0;
    // Shares of the cats by the kind of their perch and by pose (0 to 1).
    std::map<std::string, float> perchShares;
    std::map<std::string, float> poseShares;
    int decoys = 0;
    // Share of the start view each plane shows in front of the planes behind it.
    std::map<std::string, float> planeShares;
};

class LevelComposition {
public:
    static constexpr int kMaxCopies = 3;
    static constexpr float kMaxPerchShare = 0.25f;
    static constexpr float kMaxPoseShare = 0.40f;
    static constexpr float kMinDecoyShare = 0.15f;
    static constexpr int kMinDecoys = 3;
    static constexpr float kMinPlaneShare = 0.10f;
    // How far a base may miss its support, in world units (the file rounds to hundredths).
    static constexpr float kSlack = 0.3f;

    static CompositionMeasure Measure(const LevelLayout& level);
    // "file: ..." for each rule the level breaks; `needsDecoys` for every level but the first.
    static std::vector<std::string> Problems(const LevelLayout& level, const CompositionMeasure& measure,
                                             bool needsDecoys, const std::string& file);
};

}  // namespace catnook::app

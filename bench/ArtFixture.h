#pragma once
// A big hidden-object level for the art benchmarks: detailed SVG drawings (trees, houses, bushes,
// crates, far hills) written to a temporary art folder, laid out on ground lines over 60 x 100
// world units, with cats on the lines and front bushes over half of them.

#include <filesystem>

#include "game/Scenes/LevelLayout.h"

namespace catnook::bench {

class ArtFixture {
public:
    ArtFixture();
    ~ArtFixture();
    ArtFixture(const ArtFixture&) = delete;
    ArtFixture& operator=(const ArtFixture&) = delete;

    LevelLayout Level(int cats) const;

private:
    std::filesystem::path folder_;
};

}  // namespace catnook::bench

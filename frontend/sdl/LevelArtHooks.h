#pragma once
// Connects level loading to the painter: levels loaded from now on have their art painted in
// their preparation step and installed for the renderer when built.

namespace catnook::frontend {

class LevelArtHooks {
public:
    static void Install();
    // Levels load without art again.
    static void Remove();
};

}  // namespace catnook::frontend

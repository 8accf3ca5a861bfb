#pragma once
// A screen's bottom layer of a tiling pattern with the UI drawn over it, mixed on the CPU. Every
// blend drawn over the pattern is affine in what lies below it, so the frame at any pattern
// offset is the picture drawn without the pattern (`bare`) mixed towards the picture drawn with
// the pattern's colour over its whole rectangle (`filled`) by the tile's coverage. Both are drawn
// once; each frame then costs one opaque copy of the screen, and a mix where the pattern has
// moved, instead of every full-screen blend over it.

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "frontend/sdl/RawImageDrawer.h"

namespace catnook::frontend {

class PatternLayer {
public:
    explicit PatternLayer(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~PatternLayer();
    PatternLayer(const PatternLayer&) = delete;
    PatternLayer& operator=(const PatternLayer&) = delete;

    // The two pictures, width x height ARGB8888 words, rows top down.
    void Use(std::vector<std::uint32_t> bare, std::vector<std::uint32_t> filled, int width, int height);
    void Forget();
    bool ready() const { return !bare_.empty(); }

    // Draws the layer over the whole target with the pattern placed `at`.
    void Draw(const RawImageDrawer::Placement& at);

    // One frame of the layer into `out` (pitch in words).
    void Mix(std::uint32_t* out, int pitch, const RawImageDrawer::Placement& at);

private:
    // The runs of covered texels along each row of the tile, for skipping the bare ones.
    void Spans(const RawImageDrawer::Placement& at);

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> bare_, filled_;
    // What the texture shows: the pattern's place then.
    std::optional<RawImageDrawer::Placement> mixed_;
    const std::vector<Uint8>* spansOf_ = nullptr;
    int spansWidth_ = 0;
    std::vector<std::vector<std::pair<int, int>>> spans_;
};

}  // namespace catnook::frontend

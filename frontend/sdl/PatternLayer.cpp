/*
 * Blends two full-screen pictures on the CPU by a repeating tile's coverage and copies the result
 * over the whole target through one streaming texture. Use has to come before Draw or Mix, since
 * both take the screen size and the pixels from it. Draw mixes again only when the pattern's
 * placement differs from the one last mixed. Mix copies the bare picture row by row, then changes
 * only the covered runs that Spans has collected for the tile.
 */
#include "frontend/sdl/PatternLayer.h"

#include <algorithm>
#include <cstring>

namespace catnook::frontend {

namespace {

// The placement's texture is left out because Mix reads only the coverage, which is compared by
// address.
bool SamePlace(const RawImageDrawer::Placement& a, const RawImageDrawer::Placement& b) {
    return SDL_RectEquals(&a.area, &b.area) && a.tileWidth == b.tileWidth && a.tileHeight == b.tileHeight &&
           a.firstX == b.firstX && a.firstY == b.firstY && a.coverage == b.coverage;
}

// Each 16-bit lane of v (at most 255 * 255 + 127) over 255, rounded down.
std::uint32_t LanesOver255(std::uint32_t v) {
    // No lane carries into the other: the largest, 65152, becomes 65152 + 254 + 1 = 65407, still
    // below 65536, and its high byte is the right 255.
    return ((v + ((v >> 8) & 0x00ff00ffu) + 0x00010001u) >> 8) & 0x00ff00ffu;
}

// b over a by coverage c, a byte a channel, rounded: red and blue side by side in one word.
std::uint32_t Mixed(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // The weights add up to 255, which keeps each lane within the range LanesOver255 takes. From 0
    // to 255 at coverage 128, a lane is 32640 + 127 = 32767 and comes out as 128.
    const std::uint32_t k = 255 - c;
    const std::uint32_t redBlue = LanesOver255((a & 0x00ff00ffu) * k + (b & 0x00ff00ffu) * c + 0x007f007fu);
    const std::uint32_t green = LanesOver255(((a >> 8) & 0xffu) * k + ((b >> 8) & 0xffu) * c + 0x7fu);
    return 0xff000000u | redBlue | green << 8;
}

int Wrapped(int value, int period) {
    // The remainder takes the sign of value: -3 with period 10 leaves -3, which is moved up to 7.
    const int r = value % period;
    return r < 0 ? r + period : r;
}

}  // namespace

PatternLayer::~PatternLayer() {
    if (texture_) SDL_DestroyTexture(texture_);
}

void PatternLayer::Use(std::vector<std::uint32_t> bare, std::vector<std::uint32_t> filled, int width,
                       int height) {
    // Must run before the new pictures are stored, as it empties both; dropping the texture lets
    // Draw create one of the new size.
    Forget();
    bare_ = std::move(bare);
    filled_ = std::move(filled);
    width_ = width;
    height_ = height;
}

void PatternLayer::Forget() {
    // Their memory goes too: two screens' worth.
    std::vector<std::uint32_t>().swap(bare_);
    std::vector<std::uint32_t>().swap(filled_);
    // Without this, new pictures at an unchanged placement would not be mixed.
    mixed_.reset();
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
}

void PatternLayer::Spans(const RawImageDrawer::Placement& at) {
    // A pattern that only shifts keeps its runs; they depend on the tile alone.
    if (spansOf_ == at.coverage && spansWidth_ == at.tileWidth &&
        spans_.size() == static_cast<std::size_t>(at.tileHeight))
        return;
    spansOf_ = at.coverage;
    spansWidth_ = at.tileWidth;
    spans_.assign(static_cast<std::size_t>(at.tileHeight), {});
    const Uint8* cover = at.coverage->data();
    for (int y = 0; y < at.tileHeight; ++y) {
        const Uint8* row = cover + static_cast<std::ptrdiff_t>(y) * at.tileWidth;
        for (int x = 0; x < at.tileWidth;) {
            if (row[x] == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < at.tileWidth && row[x] != 0) ++x;
            // Half-open: a row of 0, 9, 255, 0 gives the run from 1 to 3.
            spans_[static_cast<std::size_t>(y)].emplace_back(start, x);
        }
    }
}

void PatternLayer::Mix(std::uint32_t* out, int pitch, const RawImageDrawer::Placement& at) {
    Spans(at);
    const SDL_Rect screen{0, 0, width_, height_};
    SDL_Rect area{};
    // An empty area makes the row test below skip the mixing, leaving the bare picture.
    if (!SDL_IntersectRect(&at.area, &screen, &area)) area = {0, 0, 0, 0};
    const Uint8* cover = at.coverage->data();
    for (int y = 0; y < height_; ++y) {
        std::uint32_t* row = out + static_cast<std::ptrdiff_t>(y) * pitch;
        const std::size_t from = static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        // Every row is written in full, since a locked streaming texture need not hold its former
        // pixels.
        std::memcpy(row, bare_.data() + from, static_cast<std::size_t>(width_) * 4);
        if (y < area.y || y >= area.y + area.h) continue;
        const int tileRow = Wrapped(y - at.firstY, at.tileHeight);
        const Uint8* coverRow = cover + static_cast<std::ptrdiff_t>(tileRow) * at.tileWidth;
        const std::uint32_t* bare = bare_.data() + from;
        const std::uint32_t* filled = filled_.data() + from;
        // The first tile reaching into the area, then every repeat to its right edge.
        const int firstTile = area.x - Wrapped(area.x - at.firstX, at.tileWidth);
        // With area.x 10, firstX -100 and a tile 64 wide, Wrapped gives 46 and the first tile
        // starts at -36.
        for (int tile = firstTile; tile < area.x + area.w; tile += at.tileWidth)
            for (const auto& [start, end] : spans_[static_cast<std::size_t>(tileRow)]) {
                const int x0 = std::max(tile + start, area.x), x1 = std::min(tile + end, area.x + area.w);
                for (int x = x0; x < x1; ++x) {
                    // Most covered texels are wholly covered: the paws' insides.
                    const Uint8 c = coverRow[x - tile];
                    row[x] = c == 255 ? filled[x] : Mixed(bare[x], filled[x], c);
                }
            }
    }
}

void PatternLayer::Draw(const RawImageDrawer::Placement& at) {
    if (!texture_) {
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width_,
                                     height_);
        if (!texture_) return;
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
    if (!mixed_ || !SamePlace(*mixed_, at)) {
        void* pixels = nullptr;
        int pitch = 0;
        // On failure mixed_ keeps its old value, so a later Draw tries again.
        if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
        Mix(static_cast<std::uint32_t*>(pixels), pitch / 4, at);
        SDL_UnlockTexture(texture_);
        mixed_ = at;
    }
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
}

}  // namespace catnook::frontend

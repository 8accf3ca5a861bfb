#pragma once
// The textures of one level's art tiles on an SDL renderer. Each frame it picks the level of
// detail that gives at least one texel per screen pixel, draws the tiles the view shows, and has
// the missing ones painted (on its workers; a coarser tile stands in until they arrive, or the
// frame waits for them when asked to). Tiles the view left are evicted, least recently seen
// first, once the textures pass a budget; the coarsest level always stays.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "frontend/sdl/ArtWorkers.h"
#include "frontend/sdl/PaintedLevelArt.h"

namespace catnook::frontend {

class ArtTileCache {
public:
    // Texels of tile textures kept before unseen ones are evicted (four bytes each).
    static constexpr std::size_t kBudgetTexels = 8'000'000;

    // prescale: draw still views from textures scaled once to the zoom (a software renderer
    // scales every frame on the CPU). wait: every frame shows its own level of detail.
    ArtTileCache(SDL_Renderer* renderer, bool prescale, bool wait);
    ~ArtTileCache();
    ArtTileCache(const ArtTileCache&) = delete;
    ArtTileCache& operator=(const ArtTileCache&) = delete;

    // Starts over with other art; releaseOverview frees its painted pixels once uploaded.
    void Use(const std::shared_ptr<PaintedLevelArt>& art, bool releaseOverview);
    // Which cats the tiles show (one flag per cat). A cat that changes has the tiles over it
    // repainted; until then the old ones are drawn.
    void ShowCats(const std::vector<bool>& shown);
    // Draws the tiles over the screen. boundsOnScreen is the art's bounds in renderer pixels,
    // zoom the pixels per world unit, steady whether the zoom held since the last frame.
    void Draw(const SDL_FRect& boundsOnScreen, float zoom, bool steady);

    std::size_t texels() const { return texels_; }
    // Tiles are being painted: the picture changes as they arrive.
    bool busy() const { return !pending_.empty(); }
    // Pixels snapped outward, so neighbouring pieces meet without seams.
    static SDL_Rect Snapped(const SDL_FRect& r);
    // Cuts a scaled copy (texels src to pixels dst) to a width x height screen. The software
    // renderer scales a copy that crosses the screen's edge whole into a fresh surface first,
    // which made edge tiles cost several times their share of a zooming frame.
    static void ClipScaled(SDL_Rect& src, SDL_Rect& dst, int width, int height);
    // The level of detail the last frame drew.
    int level() const { return level_; }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        // The copy scaled to the zoom: its top left scaledWidth x scaledHeight of a texture
        // of a size class, scaledCapacityWidth x scaledCapacityHeight.
        SDL_Texture* scaled = nullptr;
        int scaledWidth = 0;
        int scaledHeight = 0;
        int scaledCapacityWidth = 0;
        int scaledCapacityHeight = 0;
        int width = 0;
        int height = 0;
        // The generation painted, and the one wanted (a shown cat changed over the tile).
        int painted = -1;
        int wanted = 0;
        std::uint64_t job = 0;
        std::uint64_t seen = 0;
    };
    struct Pending {
        TileKey key;
        int generation;
    };
    static std::uint64_t Id(TileKey key);
    void Clear();
    void Receive();
    void Upload(TileKey key, int generation, ArtImage image);
    void Request(TileKey key, Entry& entry, std::vector<ArtWorkers::Job>& jobs);
    // The entry's tile scaled to width x height, into a texture of its own or a spare one.
    SDL_Texture* Scaled(Entry& entry, int width, int height);
    // Hands the entry's scaled copy to the spares.
    void Release(Entry& entry);
    void Evict();

    SDL_Renderer* renderer_;
    bool prescale_;
    bool wait_;
    std::shared_ptr<PaintedLevelArt> art_;
    std::vector<bool> shown_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::unordered_map<std::uint64_t, Pending> pending_;
    // Scaled copies no entry holds, by size class, oldest first.
    struct Spare {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    std::vector<Spare> spare_;
    std::uint64_t nextJob_ = 1;
    std::uint64_t frame_ = 0;
    std::size_t texels_ = 0;
    float scaledZoom_ = 0;
    int level_ = 0;
    ArtWorkers workers_;
};

}  // namespace catnook::frontend

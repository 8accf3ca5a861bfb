#include "frontend/sdl/ArtTileCache.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Screen.h"

namespace catnook::frontend {

namespace {
constexpr int kTile = PaintedLevelArt::kTileTexels;
constexpr float kSqrt2 = 1.41421356f;
}  // namespace

// Trims a scaled copy to the screen, changing both rectangles together so that the scale stays
// nearly the same. For 100 texels over 200 pixels starting at -5 on a 150 pixel screen, 2 texels
// go on the left and 22 on the right, leaving 76 texels over 150 pixels. At least one texel is
// kept, and a copy wholly outside ends with no pixels, which Draw checks for before copying.
void ArtTileCache::ClipScaled(SDL_Rect& src, SDL_Rect& dst, int width, int height) {
    // Per axis: whole texels are cut where the copy leaves the screen, as many as lie wholly
    // outside; the rest is drawn from the screen's edge, so at most a texel's width is squeezed.
    auto clip = [](int& from, int& texels, int& at, int& pixels, int screen) {
        if (texels <= 0 || pixels <= 0) return;
        const double perTexel = static_cast<double>(pixels) / texels;
        // The far edge is taken before the start moves to 0; afterwards it would come out too far
        // right.
        int end = at + pixels;
        if (at < 0) {
            const int cut = std::min(texels - 1, static_cast<int>(std::floor(-at / perTexel)));
            from += cut;
            texels -= cut;
            at = 0;
        }
        if (end > screen) {
            const int cut = std::min(texels - 1, static_cast<int>(std::floor((end - screen) / perTexel)));
            texels -= cut;
            end = screen;
        }
        pixels = std::max(0, end - at);
    };
    clip(src.x, src.w, dst.x, dst.w, width);
    clip(src.y, src.h, dst.y, dst.h, height);
}

SDL_Rect ArtTileCache::Snapped(const SDL_FRect& r) {
    const int x0 = static_cast<int>(std::floor(r.x));
    const int y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.x + r.w));
    const int y1 = static_cast<int>(std::ceil(r.y + r.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

ArtTileCache::ArtTileCache(SDL_Renderer* renderer, bool prescale, bool wait)
    : renderer_(renderer), prescale_(prescale), wait_(wait), workers_(ArtWorkers::DefaultThreads()) {}

ArtTileCache::~ArtTileCache() {
    Clear();
}

// Packs a tile's place into one map key: column in the low 24 bits, row in the next 24, level from
// bit 48. Rows and columns must stay below 2^24, and Evict relies on this layout to read the level
// back.
std::uint64_t ArtTileCache::Id(TileKey key) {
    return (static_cast<std::uint64_t>(key.level) << 48) | (static_cast<std::uint64_t>(key.row) << 24) |
           static_cast<std::uint64_t>(key.column);
}

void ArtTileCache::Clear() {
    for (auto& [id, entry] : entries_) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        if (entry.scaled) SDL_DestroyTexture(entry.scaled);
    }
    for (const Spare& spare : spare_) SDL_DestroyTexture(spare.texture);
    spare_.clear();
    entries_.clear();
    // With pending_ empty, a result that still arrives is dropped by Receive. The job counter is
    // not reset, so an old id cannot match a new job.
    pending_.clear();
    workers_.Want({});
    texels_ = 0;
    // Draw accepts only zooms above 0, so the next steady frame sees a change.
    scaledZoom_ = 0;
}

// Switches to another level's art and fills the coarsest level from its ready-made overview; the
// same art again is a no-op. With releaseOverview the pixels are moved out of the art, so a later
// Use of it finds those images empty and leaves the tiles to be painted on request.
void ArtTileCache::Use(const std::shared_ptr<PaintedLevelArt>& art, bool releaseOverview) {
    if (art == art_) return;
    Clear();
    art_ = art;
    shown_.assign(art_ ? art_->cats().size() : 0, true);
    if (!art_) return;
    // The coarsest level is painted with every cat: the generation every tile starts at.
    const int level = art_->coarsest();
    std::size_t i = 0;
    for (int row = 0; row < art_->Rows(level); ++row)
        for (int column = 0; column < art_->Columns(level); ++column, ++i) {
            if (i >= art_->overview.size() || art_->overview[i].image.empty()) continue;
            ArtImage& image = art_->overview[i].image;
            if (releaseOverview)
                Upload({level, column, row}, 0, std::move(image));
            else
                Upload({level, column, row}, 0, ArtImage(image));
        }
}

// Marks the tiles under each cat whose visibility changed as outdated, on all levels. The old
// picture stays on screen until the repainted one arrives. Tiles without an entry need no mark,
// because a job takes the current visibility when it is requested.
void ArtTileCache::ShowCats(const std::vector<bool>& shown) {
    if (!art_) return;
    for (std::size_t i = 0; i < shown.size() && i < shown_.size(); ++i) {
        if (shown[i] == shown_[i]) continue;
        shown_[i] = shown[i];
        const engine::Rect box = art_->cats()[i].box();
        const engine::Rect& b = art_->bounds();
        for (int level = 0; level <= art_->coarsest(); ++level) {
            // World units per tile. With a span of 2, a box from 3 to 5 units right of the left
            // bound touches columns 1 and 2.
            const float span = static_cast<float>(kTile) / art_->Density(level);
            const int c0 = std::max(0, static_cast<int>(std::floor((box.x - b.x) / span)));
            const int c1 = std::min(art_->Columns(level) - 1,
                                    static_cast<int>(std::floor((box.x + box.width - b.x) / span)));
            const float top = b.y + b.height;
            // Rows count down from the top edge while world y grows upwards, so the box's upper
            // edge gives the first row.
            const int r0 = std::max(0, static_cast<int>(std::floor((top - box.y - box.height) / span)));
            const int r1 =
                std::min(art_->Rows(level) - 1, static_cast<int>(std::floor((top - box.y) / span)));
            for (int r = r0; r <= r1; ++r)
                for (int c = c0; c <= c1; ++c)
                    if (auto it = entries_.find(Id({level, c, r})); it != entries_.end())
                        it->second.wanted = std::max(it->second.wanted, it->second.painted) + 1;
        }
    }
}

void ArtTileCache::Upload(TileKey key, int generation, ArtImage image) {
    Entry& entry = entries_[Id(key)];
    // Results can finish out of order; one older than the picture already held must not replace
    // it.
    if (generation < entry.painted || image.empty()) return;
    // Prescale mode needs streaming textures because Scaled locks them, which SDL permits for no
    // other kind.
    SDL_Texture* texture = SDL_CreateTexture(
        renderer_, SDL_PIXELFORMAT_ARGB8888,
        prescale_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    // The old texture is still in place here, so a failed creation keeps the previous picture.
    if (!texture) return;
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
    // Opaque: copied, never blended.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    if (entry.texture) {
        SDL_DestroyTexture(entry.texture);
        texels_ -= static_cast<std::size_t>(entry.width) * static_cast<std::size_t>(entry.height);
    }
    // The scaled copy shows the old picture and has to be made again.
    Release(entry);
    entry.texture = texture;
    entry.width = image.width;
    entry.height = image.height;
    entry.painted = generation;
    // If ShowCats raised wanted while the job ran, it stays higher and the next Request asks
    // again.
    entry.wanted = std::max(entry.wanted, generation);
    texels_ += static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
}

void ArtTileCache::Receive() {
    for (auto& done : workers_.Collect()) {
        auto it = pending_.find(done.id);
        if (it == pending_.end()) continue;
        // Copied out because erasing the record invalidates the iterator.
        const Pending pending = it->second;
        pending_.erase(it);
        Upload(pending.key, pending.generation, std::move(done.image));
        // The entry may already wait for a newer job, whose id must survive this older result.
        if (auto e = entries_.find(Id(pending.key)); e != entries_.end() && e->second.job == done.id)
            e->second.job = 0;
    }
}

// Adds a paint job unless the tile is current. A job pending for the same generation keeps its id,
// while a newer generation gets a fresh one: if ShowCats lifts wanted from 0 to 1 during a paint,
// a second job follows.
void ArtTileCache::Request(TileKey key, Entry& entry, std::vector<ArtWorkers::Job>& jobs) {
    if (entry.texture && entry.painted >= entry.wanted) return;
    auto it = entry.job ? pending_.find(entry.job) : pending_.end();
    if (it == pending_.end() || it->second.generation != entry.wanted) {
        entry.job = nextJob_++;
        pending_[entry.job] = {key, entry.wanted};
    }
    // The job holds the art by shared pointer and its own copy of the visibility list, so Use and
    // ShowCats can change theirs while a worker paints.
    jobs.push_back({entry.job, [art = art_, key, cats = shown_] { return art->PaintTile(key, cats); }});
}

// Hands the entry's scaled texture to the spare list for reuse; the painted tile itself is
// untouched.
void ArtTileCache::Release(Entry& entry) {
    if (!entry.scaled) return;
    // Enough spares for a screenful of tiles; older ones go.
    constexpr std::size_t kMaxSpare = 96;
    if (spare_.size() >= kMaxSpare) {
        SDL_DestroyTexture(spare_.front().texture);
        spare_.erase(spare_.begin());
    }
    spare_.push_back({entry.scaled, entry.scaledCapacityWidth, entry.scaledCapacityHeight});
    entry.scaled = nullptr;
}

// Returns the tile stretched to exactly width x height, reusing the last copy if the size matches.
// The tile must have its texture. Null means no copy could be made, and Draw then scales the tile
// while copying.
SDL_Texture* ArtTileCache::Scaled(Entry& entry, int width, int height) {
    if (entry.scaled && entry.scaledWidth == width && entry.scaledHeight == height) return entry.scaled;
    // A size class fits tiles a few pixels apart in size, so the next zoom reuses the textures
    // (and their memory) the last one made.
    constexpr int kClass = 64;
    // Rounds up to a multiple of 64: widths 257 to 320 all share a 320 texture.
    const int capacityWidth = (width + kClass - 1) / kClass * kClass;
    const int capacityHeight = (height + kClass - 1) / kClass * kClass;
    if (entry.scaled &&
        (entry.scaledCapacityWidth != capacityWidth || entry.scaledCapacityHeight != capacityHeight))
        Release(entry);
    if (width <= 0 || height <= 0) return nullptr;
    if (!entry.scaled) {
        auto spare = std::find_if(spare_.begin(), spare_.end(), [&](const Spare& s) {
            return s.width == capacityWidth && s.height == capacityHeight;
        });
        if (spare != spare_.end()) {
            entry.scaled = spare->texture;
            spare_.erase(spare);
        } else {
            entry.scaled = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                             capacityWidth, capacityHeight);
            if (!entry.scaled) return nullptr;
            SDL_SetTextureBlendMode(entry.scaled, SDL_BLENDMODE_NONE);
        }
        entry.scaledCapacityWidth = capacityWidth;
        entry.scaledCapacityHeight = capacityHeight;
    }
    void* pixels = nullptr;
    int pitch = 0;
    void* scaledPixels = nullptr;
    int scaledPitch = 0;
    const SDL_Rect part{0, 0, width, height};
    bool done = false;
    if (SDL_LockTexture(entry.texture, nullptr, &pixels, &pitch) == 0) {
        if (SDL_LockTexture(entry.scaled, &part, &scaledPixels, &scaledPitch) == 0) {
            // Surfaces over the textures' own pixels: scaling writes straight into the copy drawn.
            SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(pixels, entry.width, entry.height, 32,
                                                                     pitch, SDL_PIXELFORMAT_ARGB8888);
            SDL_Surface* target = SDL_CreateRGBSurfaceWithFormatFrom(scaledPixels, width, height, 32,
                                                                     scaledPitch, SDL_PIXELFORMAT_ARGB8888);
            done = source && target && SDL_SoftStretchLinear(source, nullptr, target, nullptr) == 0;
            // Freed before the unlock, as both surfaces point into locked memory; they do not own
            // those pixels.
            SDL_FreeSurface(source);
            SDL_FreeSurface(target);
            SDL_UnlockTexture(entry.scaled);
        }
        SDL_UnlockTexture(entry.texture);
    }
    if (!done) {
        // The copy's contents are unknown after a failure, so only its memory is kept, as a spare.
        Release(entry);
        return nullptr;
    }
    entry.scaledWidth = width;
    entry.scaledHeight = height;
    return entry.scaled;
}

void ArtTileCache::Draw(const SDL_FRect& at, float zoom, bool steady) {
    ++frame_;
    // Comes first so that tiles finished since the last frame are drawn now and not requested
    // again.
    Receive();
    if (!art_ || !(zoom > 0)) return;
    // The coarsest level with at least a texel per pixel.
    int level = 0;
    while (level < art_->coarsest() && art_->Density(level + 1) >= zoom) ++level;
    // While the zoom moves, a software renderer scales every tile on the CPU, and near two
    // texels a pixel it reads twice the memory it writes: it draws the level nearest in scale
    // (0.7 to 1.4 texels a pixel) until the zoom holds.
    if (prescale_ && !steady && level < art_->coarsest() && art_->Density(level) > zoom * kSqrt2) ++level;
    // With densities 64, 32 and 16, zoom 20 picks 32 at rest. In prescale mode with a moving zoom
    // it picks 16, as 32 is above 28.3; zoom 25 would stay at 32.
    level_ = level;
    const bool prescaled = prescale_ && steady;
    if (prescaled && zoom != scaledZoom_) {
        // Kept by the entries for the next zoom: a copy the same size class is scaled into again.
        for (auto& [id, entry] : entries_) entry.scaledWidth = entry.scaledHeight = 0;
        scaledZoom_ = zoom;
    }

    const engine::Rect& b = art_->bounds();
    const float top = b.y + b.height;
    const float screenW = static_cast<float>(engine::Screen::width());
    const float screenH = static_cast<float>(engine::Screen::height());
    // Turns a span of pixels, measured from the art's edge, into tile indices clamped to the
    // level. At 200 pixels a tile, 500 to 1500 gives 2 to 7; art off the screen gives an empty
    // range.
    auto range = [&](int lvl, float from, float to, int count) {
        const float perTile = static_cast<float>(kTile) / art_->Density(lvl) * zoom;
        return std::pair{std::max(0, static_cast<int>(std::floor(from / perTile))),
                         std::min(count - 1, static_cast<int>(std::floor(to / perTile)))};
    };
    auto visible = [&](int lvl) {
        const auto [c0, c1] = range(lvl, -at.x, screenW - at.x, art_->Columns(lvl));
        const auto [r0, r1] = range(lvl, -at.y, screenH - at.y, art_->Rows(lvl));
        std::vector<TileKey> keys;
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) keys.push_back({lvl, c, r});
        return keys;
    };
    auto onScreen = [&](const engine::Rect& w) {
        return SDL_FRect{at.x + (w.x - b.x) * zoom, at.y + (top - w.y - w.height) * zoom, w.width * zoom,
                         w.height * zoom};
    };

    // What the view needs, its middle first; then stale stand-ins of the coarsest level.
    std::vector<TileKey> keys = visible(level);
    const glm::vec2 middle{screenW / 2, screenH / 2};
    auto distance = [&](TileKey k) {
        const SDL_FRect r = onScreen(art_->TileWorld(k));
        const glm::vec2 d = glm::vec2{r.x + r.w / 2, r.y + r.h / 2} - middle;
        return d.x * d.x + d.y * d.y;
    };
    std::sort(keys.begin(), keys.end(), [&](TileKey a, TileKey c) { return distance(a) < distance(c); });
    std::vector<ArtWorkers::Job> jobs;
    // Indexing creates the entry, which lets ShowCats mark a tile that is still being painted. The
    // coarsest level below is only looked up, so it gains no new entries.
    for (TileKey key : keys) Request(key, entries_[Id(key)], jobs);
    if (level != art_->coarsest())
        for (TileKey key : visible(art_->coarsest()))
            if (auto it = entries_.find(Id(key)); it != entries_.end()) Request(key, it->second, jobs);
    // Read before the list is moved away in the next statement.
    const bool any = !jobs.empty();
    // Ids handed back lose their pending record, and the tile forgets the job so that a later
    // Request issues a new one.
    for (std::uint64_t id : workers_.Want(std::move(jobs))) {
        auto it = pending_.find(id);
        if (it == pending_.end()) continue;
        if (auto e = entries_.find(Id(it->second.key)); e != entries_.end() && e->second.job == id)
            e->second.job = 0;
        pending_.erase(it);
    }
    if (wait_ && any) {
        workers_.Finish();
        // Takes in what was just painted, so this same frame shows it.
        Receive();
    }

    for (TileKey key : keys) {
        Entry& entry = entries_[Id(key)];
        // Keeps Evict from touching this tile at the end of the frame.
        entry.seen = frame_;
        const engine::Rect world = art_->TileWorld(key);
        const SDL_FRect r = onScreen(world);
        if (entry.texture) {
            SDL_Texture* texture = nullptr;
            SDL_Rect dst = Snapped(r);
            if (prescaled) {
                // A pixel larger than its share, so neighbours overlap instead of leaving seams.
                dst = {static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                       static_cast<int>(std::ceil(r.w)) + 1, static_cast<int>(std::ceil(r.h)) + 1};
                // The size depends on the tile's scaled width and height, not its position, so
                // panning at a fixed zoom can reuse the copy. Snapped would give a width of 200.4
                // either 201 or 202 pixels depending on x.
                texture = Scaled(entry, dst.w, dst.h);
            }
            // The copy fills only the upper left of its rounded-up texture.
            SDL_Rect src{0, 0, dst.w, dst.h};
            if (!texture) {
                texture = entry.texture;
                dst = Snapped(r);
                src = {0, 0, entry.width, entry.height};
                if (prescale_) ClipScaled(src, dst, static_cast<int>(screenW), static_cast<int>(screenH));
            }
            if (dst.w > 0 && dst.h > 0) SDL_RenderCopy(renderer_, texture, &src, &dst);
            continue;
        }
        // A coarser tile's part stands in.
        for (int up = 1; key.level + up <= art_->coarsest(); ++up) {
            const TileKey coarse{key.level + up, key.column >> up, key.row >> up};
            auto it = entries_.find(Id(coarse));
            if (it == entries_.end() || !it->second.texture) continue;
            it->second.seen = frame_;
            const engine::Rect cw = art_->TileWorld(coarse);
            const float d = art_->Density(coarse.level);
            // The part of the coarse tile that covers this one, in its texels from its top left;
            // at least one texel remains however small the part.
            SDL_Rect src{static_cast<int>(std::lround((world.x - cw.x) * d)),
                         static_cast<int>(std::lround((cw.y + cw.height - world.y - world.height) * d)),
                         std::max(1, static_cast<int>(std::lround(world.width * d))),
                         std::max(1, static_cast<int>(std::lround(world.height * d)))};
            SDL_Rect dst = Snapped(r);
            if (prescale_) ClipScaled(src, dst, static_cast<int>(screenW), static_cast<int>(screenH));
            if (dst.w > 0 && dst.h > 0) SDL_RenderCopy(renderer_, it->second.texture, &src, &dst);
            break;
        }
    }
    Evict();
}

void ArtTileCache::Evict() {
    std::vector<std::pair<std::uint64_t, std::uint64_t>> unseen;  // (seen, id)
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& entry = it->second;
        if (entry.seen == frame_) {
            ++it;
            continue;
        }
        // Pre-scaled copies are only kept for the view.
        Release(entry);
        if (!entry.texture && !entry.job) {
            it = entries_.erase(it);
            continue;
        }
        if (entry.texture && static_cast<int>(it->first >> 48) != art_->coarsest())
            unseen.emplace_back(entry.seen, it->first);
        ++it;
    }
    if (texels_ <= kBudgetTexels) return;
    std::sort(unseen.begin(), unseen.end());
    for (const auto& [seen, id] : unseen) {
        if (texels_ <= kBudgetTexels) break;
        Entry& entry = entries_[id];
        SDL_DestroyTexture(entry.texture);
        texels_ -= static_cast<std::size_t>(entry.width) * static_cast<std::size_t>(entry.height);
        // An entry with a job stays so that its result finds it; -1 lets Upload accept whichever
        // generation arrives.
        if (!entry.job)
            entries_.erase(id);
        else {
            entry.texture = nullptr;
            entry.painted = -1;
        }
    }
}

}  // namespace catnook::frontend

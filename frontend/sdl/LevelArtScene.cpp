/*
 * Turns a level layout into a list of boxed items sorted by layer, and paints parts of it through
 * cairo in world units with y up. The constructor gathers the shapes, drawings and cats, marks
 * what has to lie under the veil and notes which cats' heads stay uncovered. Painting then runs
 * from the sky through the lower layers to the cats and last the front layer, leaving out items
 * whose box misses the wanted area. The painting methods are const and only read these lists, so
 * bands can be painted side by side, each on its own cairo context.
 */
#include "frontend/sdl/LevelArtScene.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "frontend/sdl/CatPainter.h"
#include "frontend/sdl/PaintThreads.h"
#include "frontend/sdl/SvgLibrary.h"
#include "frontend/sdl/Theme.h"
#include "game/Scenes/LevelFile.h"

namespace catnook::frontend {

namespace {

constexpr double kDegrees = std::numbers::pi / 180.0;
// SVG user units per world unit.
constexpr float kUnitsPerWorld = 100;
// Strokes and filters may reach a little past a drawing's viewBox.
constexpr float kOverhang = 0.08f;

// The rank is the name's index in LevelFile::Layers(), so sorting by rank follows that list's
// order; a name not found there gets 4.
int LayerRank(const std::string& layer) {
    const auto& layers = LevelFile::Layers();
    const auto it = std::find(layers.begin(), layers.end(), layer);
    return it == layers.end() ? 4 : static_cast<int>(it - layers.begin());
}

// Compared by equality, not by order: items of exactly this rank are painted after the cats, and
// all other ranks before them.
const int kFrontRank = LayerRank("front");

// Touching edges count as an overlap, so a box from 0 to 1 meets one from 1 to 2. When painting,
// an item too many only costs time, as the surface cuts it off.
bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

// The box around corners turned by `degrees` about `pivot`.
engine::Rect TurnedBox(glm::vec2 pivot, glm::vec2 lo, glm::vec2 hi, float degrees, float margin) {
    // The corners are offsets from the pivot. With lo (-1, -0.5), hi (1, 0.5), 90 degrees and
    // margin 0.1, the box starts at (-0.6, -1.1) from the pivot and measures 1.2 x 2.2.
    const double c = std::cos(degrees * kDegrees), s = std::sin(degrees * kDegrees);
    // Starts inside out, so the first corner sets both ends. Folding in all four corners also
    // sorts lo and hi when a negative size swaps them.
    glm::vec2 min{1e30f}, max{-1e30f};
    for (glm::vec2 corner : {lo, hi, glm::vec2{lo.x, hi.y}, glm::vec2{hi.x, lo.y}}) {
        const glm::vec2 p{pivot.x + static_cast<float>(corner.x * c - corner.y * s),
                          pivot.y + static_cast<float>(corner.x * s + corner.y * c)};
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    return {min.x - margin, min.y - margin, max.x - min.x + 2 * margin, max.y - min.y + 2 * margin};
}

// A prop's position is its centre. The margin of 0.1 leaves room for the rim, whose 0.08 wide line
// reaches 0.04 past the edges.
engine::Rect PropBox(const PropLayout& p) {
    return TurnedBox(p.position, -p.size / 2.0f, p.size / 2.0f, p.rotation, 0.1f);
}

// A missing drawing's stand-in: one world unit a side (times the scale), impossible to miss.
constexpr glm::vec2 kPlaceholderSize{kUnitsPerWorld, kUnitsPerWorld};

// The anchor is the bottom centre, so the box rises from y 0. A 200 x 300 drawing at scale 0.5 is
// 1 x 1.5 world units; its margin is 0.12, so unrotated it spans -0.62 to 0.62 across and -0.12 to
// 1.62 up. Flipping needs no mention here, because the box is symmetric about the anchor.
engine::Rect ArtBox(const ArtLayout& a, glm::vec2 svgSize) {
    const glm::vec2 size = svgSize / kUnitsPerWorld * a.scale;
    const float margin = kOverhang * std::max(size.x, size.y);
    return TurnedBox(a.position, {-size.x / 2, 0}, {size.x / 2, size.y}, a.rotation, margin);
}

// Leaves the outline as cairo's current path for the caller to fill and stroke. The path is not
// part of the state that save and restore handle, so it outlives the prop's transform.
void PropPath(cairo_t* cr, const PropLayout& p) {
    cairo_save(cr);
    cairo_translate(cr, p.position.x, p.position.y);
    if (p.rotation != 0) cairo_rotate(cr, p.rotation * kDegrees);
    const double w = p.size.x / 2;
    const double h = p.size.y / 2;
    if (p.kind == "ellipse") {
        // A unit circle stretched by the half sizes gives the ellipse; the stretch is undone
        // before the rim is stroked, which keeps the rim equally wide all round.
        cairo_scale(cr, w, h);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    } else if (p.kind == "triangle") {
        cairo_move_to(cr, -w, -h);
        cairo_line_to(cr, w, -h);
        // The world's y runs up, so the apex at +h is the top.
        cairo_line_to(cr, 0, h);
        cairo_close_path(cr);
    } else if (p.kind == "roundRect") {
        // The radius is 40% of the shorter half side: 0.4 for a 4 x 2 prop. Cairo joins the four
        // arcs with straight lines.
        const double r = std::min(w, h) * 0.4;
        cairo_new_sub_path(cr);
        cairo_arc(cr, w - r, h - r, r, 0, std::numbers::pi / 2);
        cairo_arc(cr, -w + r, h - r, r, std::numbers::pi / 2, std::numbers::pi);
        cairo_arc(cr, -w + r, -h + r, r, std::numbers::pi, 1.5 * std::numbers::pi);
        cairo_arc(cr, w - r, -h + r, r, 1.5 * std::numbers::pi, 2 * std::numbers::pi);
        cairo_close_path(cr);
    } else {
        // Any kind not named above is drawn as a plain rectangle.
        cairo_rectangle(cr, -w, -h, 2 * w, 2 * h);
    }
    cairo_restore(cr);
}

void PaintProp(cairo_t* cr, const PropLayout& p) {
    PropPath(cr, p);
    cairo_set_source_rgba(cr, p.color.r, p.color.g, p.color.b, p.color.a);
    // Preserving keeps the path for the rim's stroke; a plain fill would clear it.
    cairo_fill_preserve(cr);
    // A darker rim gives the flat shapes an illustrated edge.
    cairo_set_source_rgba(cr, p.color.r * 0.72, p.color.g * 0.72, p.color.b * 0.72, p.color.a);
    cairo_set_line_width(cr, 0.08);
    cairo_stroke(cr);
}

// Draws in SVG user units from (0, 0) to (100, 100), matching kPlaceholderSize, so PaintArt can
// place it with the same transform as a real drawing.
void PaintPlaceholder(cairo_t* cr) {
    const double s = kUnitsPerWorld;
    cairo_rectangle(cr, 0, 0, s, s);
    cairo_set_source_rgb(cr, 1, 0, 0.8);
    cairo_fill_preserve(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, s, s);
    cairo_move_to(cr, s, 0);
    cairo_line_to(cr, 0, s);
    cairo_set_source_rgb(cr, 0.15, 0, 0.15);
    cairo_set_line_width(cr, s * 0.08);
    cairo_stroke(cr);
}

// Multiplies the colours of a surface's pixels by `tint`, leaving their coverage as it is. (A
// MULTIPLY operator with the drawing as mask raises the alpha of its soft edges and shadows.)
void MultiplyColours(cairo_surface_t* surface, glm::vec4 tint) {
    // Pending drawing has to reach the pixels before they are read and written directly.
    cairo_surface_flush(surface);
    cairo_surface_t* image = cairo_surface_map_to_image(surface, nullptr);
    // The loop below relies on 32-bit words with alpha in the top byte; a surface of another
    // format is left untinted.
    if (cairo_image_surface_get_format(image) == CAIRO_FORMAT_ARGB32) {
        auto level = [](float t) {
            // Full strength becomes 256 rather than 255, so the shift by 8 gives the colour back
            // unchanged: 255 * 256 >> 8 is 255. A tint of 0.5 becomes 128 and turns 200 into 100.
            return static_cast<std::uint32_t>(std::lround(std::clamp(t, 0.0f, 1.0f) * 256));
        };
        const std::uint32_t r = level(tint.r), g = level(tint.g), b = level(tint.b);
        unsigned char* data = cairo_image_surface_get_data(image);
        const int width = cairo_image_surface_get_width(image);
        const int stride = cairo_image_surface_get_stride(image);
        for (int y = 0; y < cairo_image_surface_get_height(image); ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < width; ++x) {
                const std::uint32_t p = row[x];
                // Premultiplied: scaling a colour never lifts it above its alpha.
                row[x] = (p & 0xff000000u) | ((((p >> 16) & 0xff) * r >> 8) << 16) |
                         ((((p >> 8) & 0xff) * g >> 8) << 8) | ((p & 0xff) * b >> 8);
            }
        }
        // Tells cairo that the pixels changed behind its back, so it does not go on using stale
        // contents.
        cairo_surface_mark_dirty(image);
    }
    cairo_surface_unmap_image(surface, image);
}

// Fades over the upper 45% of the bounds and stays at the horizon colour below, since cairo
// extends a gradient's end colours. For bounds from y 0 to 20 the fade runs from 20 down to 11.
void Sky(cairo_t* cr, const engine::Rect& b) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, b.y + b.height, 0, b.y + b.height * 0.55);
    auto stop = [sky](double at, Rgba c) {
        cairo_pattern_add_color_stop_rgb(sky, at, c.r / 255.0, c.g / 255.0, c.b / 255.0);
    };
    stop(0, Theme::skyTop);
    stop(1, Theme::skyHorizon);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    // The context holds its own reference to its source, so this drops only the local one.
    cairo_pattern_destroy(sky);
}

}  // namespace

LevelArtScene::LevelArtScene(const LevelLayout& layout, std::vector<PropLayout> props)
    : bounds_(layout.bounds), props_(std::move(props)), art_(layout.art) {
    // Items point into props_ and art_, so both vectors must be complete before this loop and must
    // not change afterwards.
    for (const auto& p : props_) items_.push_back({LayerRank(p.layer), PropBox(p), &p, nullptr, nullptr});
    // Each drawing is read once, the level's files side by side.
    std::vector<std::string> ids;
    for (const auto& a : art_) ids.push_back(a.id);
    // Sorted and without duplicates, the ids serve both as the list of jobs and as the table for
    // the binary search below.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    std::vector<std::shared_ptr<const SvgDrawing>> drawings(ids.size());
    // Each job fills only its own slot of a vector already at full size, so the threads need no
    // lock here.
    PaintThreads::ForEach(ids.size(),
                          [&](std::size_t i) { drawings[i] = SvgLibrary::Get(layout.artFolder, ids[i]); });
    for (const auto& a : art_) {
        // The search always finds the id, because ids was built from these same art entries.
        // Placements with the same id share one drawing.
        auto drawing =
            drawings[static_cast<std::size_t>(std::lower_bound(ids.begin(), ids.end(), a.id) - ids.begin())];
        const engine::Rect box = ArtBox(a, drawing ? drawing->size() : kPlaceholderSize);
        items_.push_back({LayerRank(a.layer), box, nullptr, &a, std::move(drawing)});
    }
    // By layer; within one, the props and then the art in file order.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.layer < b.layer; });
    // Must come after the sort, because veils_ holds positions in items_.
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].art && items_[i].art->veil) veils_.push_back(i);
    // The front layer and the cats are painted after everything below them, the veil too: the
    // far plane's among them are laid under it as they are painted.
    const bool veiled = !veils_.empty();
    // Only front art of the far plane needs this. Art in the lower layers is painted in its sorted
    // place among the veils, and props are left out because they have no plane to test here.
    for (auto& item : items_)
        item.veiled = veiled && item.layer == kFrontRank && item.art && item.art->plane == "far";
    for (const auto& point : layout.points)
        cats_.push_back({point.position, point.size > 0 ? point.size : 2 * point.radius, point.art,
                         point.coat, veiled && point.plane == "far"});
    for (const auto& cat : cats_) {
        double x = 0, y = 0, side = 0;
        // A veiled cat is not clear from the start, as the veil changes the colours over its head.
        bool clear = !cat.veiled && CatPainter::Head(cat.art, x, y, side);
        // The unit square runs y down from the top of the cat's world square.
        const engine::Rect box = cat.box();
        // For a cat's box from y 10 to 12, a head at y 0.1 with side 0.5 has its lower edge at 12
        // - 0.6 * 2 = 10.8 and reaches up to 11.8.
        const engine::Rect head{box.x + static_cast<float>(x) * box.width,
                                box.y + box.height - static_cast<float>(y + side) * box.height,
                                static_cast<float>(side) * box.width, static_cast<float>(side) * box.height};
        for (const auto& item : items_)
            if (clear && item.layer == kFrontRank && Overlaps(item.box, head)) clear = false;
        // Pushed for each cat, clear or not, to keep headClear_ in step with cats_.
        headClear_.push_back(clear);
    }
}

bool LevelArtScene::HeadClear(std::size_t cat) const {
    return cat < headClear_.size() && headClear_[cat];
}

// The last transform set acts first on a point: the world's top left moves to the origin, then the
// negative scale flips y. For a world from y 0 to 10 on 100 rows, y 10 lands on row 0 and y 0 on
// row 100. The caller must destroy the context.
cairo_t* LevelArtScene::WorldContext(cairo_surface_t* surface, const engine::Rect& world, int width,
                                     int height) {
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, width / world.width, -height / world.height);
    cairo_translate(cr, -world.x, -(world.y + world.height));
    return cr;
}

void LevelArtScene::PaintArt(cairo_t* cr, const Item& item) const {
    const ArtLayout& a = *item.art;
    const glm::vec2 svg = item.drawing ? item.drawing->size() : kPlaceholderSize;
    // An exact comparison with opaque white, so drawings without a tint skip the cost of a group.
    const bool tinted = a.tint != glm::vec4(1.0f);
    cairo_save(cr);
    if (tinted) {
        // The group a tint needs is as large as the clip: keep it to the drawing's box.
        cairo_rectangle(cr, item.box.x, item.box.y, item.box.width, item.box.height);
        cairo_clip(cr);
        cairo_push_group(cr);
    }
    // Moving to the anchor before turning makes the drawing rotate about its bottom centre, just
    // as ArtBox assumes.
    cairo_translate(cr, a.position.x, a.position.y);
    if (a.rotation != 0) cairo_rotate(cr, a.rotation * kDegrees);
    // SVG user space is y down; its bottom centre sits on the anchor.
    cairo_scale(cr, (a.flip ? -a.scale.x : a.scale.x) / kUnitsPerWorld, -a.scale.y / kUnitsPerWorld);
    // For a 200 x 300 drawing, this puts its point (100, 300) on the anchor.
    cairo_translate(cr, -svg.x / 2, -svg.y);
    if (item.drawing)
        item.drawing->Paint(cr);
    else
        PaintPlaceholder(cr);
    if (tinted) {
        // Recolours the group's own pixels while it is still the target; popping it then also
        // brings back the transform from before the push.
        MultiplyColours(cairo_get_group_target(cr), a.tint);
        cairo_pattern_t* drawn = cairo_pop_group(cr);
        cairo_set_source(cr, drawn);
        // The tint's alpha is applied here to the finished drawing, so overlapping parts fade as
        // one and do not show through each other.
        cairo_paint_with_alpha(cr, a.tint.a);
        cairo_pattern_destroy(drawn);
    }
    cairo_restore(cr);
}

template <typename Paint>
void LevelArtScene::UnderVeil(cairo_t* cr, const engine::Rect& box, Paint&& paint) const {
    cairo_save(cr);
    // Groups as large as the clip: keep them to the box.
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    cairo_clip(cr);
    // This outer group holds only what paint draws, so its alpha marks where the veil may land.
    cairo_push_group(cr);
    paint();
    // The veils get a group of their own, so they first blend with each other as usual and are
    // then laid on in a single step.
    cairo_push_group(cr);
    for (const std::size_t veil : veils_)
        if (Overlaps(items_[veil].box, box)) PaintArt(cr, items_[veil]);
    cairo_pattern_t* haze = cairo_pop_group(cr);
    // ATOP keeps the alpha of what is below: the haze colours the painted pixels and leaves the
    // empty ones empty, so the scenery around is not veiled twice.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_set_source(cr, haze);
    cairo_paint(cr);
    cairo_pattern_destroy(haze);
    cairo_pattern_t* drawn = cairo_pop_group(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_source(cr, drawn);
    cairo_paint(cr);
    cairo_pattern_destroy(drawn);
    cairo_restore(cr);
}

// An item has either a prop or art, never both; PaintArt relies on art being set.
void LevelArtScene::PaintItem(cairo_t* cr, const Item& item) const {
    if (item.prop)
        PaintProp(cr, *item.prop);
    else
        PaintArt(cr, item);
}

void LevelArtScene::PaintItems(cairo_t* cr, const engine::Rect& area, bool front) const {
    for (const Item& item : items_) {
        // One pass takes only the front rank and the other only the rest, both in the sorted order
        // of items_.
        if ((item.layer == kFrontRank) != front || !Overlaps(item.box, area)) continue;
        if (item.veiled)
            UnderVeil(cr, item.box, [&] { PaintItem(cr, item); });
        else
            PaintItem(cr, item);
    }
}

void LevelArtScene::PaintBelow(cairo_t* cr, const engine::Rect& area) const {
    // The gradient is fixed to the whole bounds, not to the area, so neighbouring tiles and bands
    // get the same sky without seams.
    Sky(cr, bounds_);
    PaintItems(cr, area, false);
}

void LevelArtScene::PaintFront(cairo_t* cr, const engine::Rect& area) const {
    PaintItems(cr, area, true);
}

// The index is not checked and must be below cats().size().
void LevelArtScene::PaintCat(cairo_t* cr, std::size_t index) const {
    const SceneCat& cat = cats_[index];
    auto paint = [&] {
        cairo_save(cr);
        // The painter's unit square, y down, over the cat's box.
        cairo_translate(cr, cat.position.x - cat.size / 2, cat.position.y + cat.size / 2);
        cairo_scale(cr, cat.size, -cat.size);
        CatPainter::Paint(cr, cat.art, cat.coat);
        cairo_restore(cr);
    };
    // The cat's own box is enough as the group's limit; anything drawn outside it is clipped.
    if (cat.veiled)
        UnderVeil(cr, cat.box(), paint);
    else
        paint();
}

ArtImage LevelArtScene::PaintFlat(const engine::Rect& world, int width, int height,
                                  const std::vector<bool>& withCats) const {
    ArtImage image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    PaintRows(image.pixels.data(), world, width, height, 0, height, withCats);
    return image;
}

ArtImage LevelArtScene::PaintFlatInBands(const engine::Rect& world, int width, int height,
                                         int bandRows) const {
    ArtImage image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    // At least one row a band, which also keeps the division below from dividing by zero.
    bandRows = std::max(1, bandRows);
    // Rounded up: 600 rows in bands of 256 make 3 bands, the last with 88 rows.
    const int bands = (height + bandRows - 1) / bandRows;
    // The bands write separate rows of one buffer, so they need no lock. The empty flag list below
    // means that all cats are shown.
    PaintThreads::ForEach(static_cast<std::size_t>(bands), [&](std::size_t band) {
        const int top = static_cast<int>(band) * bandRows;
        PaintRows(image.pixels.data() + static_cast<std::ptrdiff_t>(top) * width, world, width, height, top,
                  std::min(height, top + bandRows), {});
    });
    return image;
}

void LevelArtScene::MakePictures(float texelsPerUnit) const {
    std::vector<std::pair<const SvgDrawing*, int>> pictures;
    for (const Item& item : items_) {
        if (!item.drawing) continue;
        // A mirrored drawing has a negative scale but needs the same density.
        const glm::vec2 scale = glm::abs(item.art->scale);
        const double density =
            static_cast<double>(texelsPerUnit) * std::max(scale.x, scale.y) / kUnitsPerWorld;
        // Without an exponent there is no picture to make for this density.
        if (const auto exponent = item.drawing->PictureExponent(density))
            pictures.emplace_back(item.drawing.get(), *exponent);
    }
    // Sorting brings equal pairs together, so a drawing placed many times at one size is made only
    // once. The raw pointers stay valid because items_ shares ownership.
    std::sort(pictures.begin(), pictures.end());
    pictures.erase(std::unique(pictures.begin(), pictures.end()), pictures.end());
    PaintThreads::ForEach(pictures.size(),
                          [&](std::size_t i) { pictures[i].first->MakePicture(pictures[i].second); });
}

void LevelArtScene::PaintRows(std::uint32_t* rows, const engine::Rect& world, int width, int height, int top,
                              int bottom, const std::vector<bool>& withCats) const {
    // Painted straight into the image's words: opaque, so premultiplied and straight agree.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(rows), CAIRO_FORMAT_RGB24, width, bottom - top, width * 4);
    cairo_t* cr = cairo_create(surface);
    // Set first, so it acts last, in whole texel rows: row `top` of the full picture becomes row 0
    // of this surface.
    cairo_translate(cr, 0, -top);
    cairo_scale(cr, width / world.width, -height / world.height);
    cairo_translate(cr, -world.x, -(world.y + world.height));
    // The world the rows show (y up), for leaving out what lies wholly outside them.
    const float rowHeight = world.height / static_cast<float>(height);
    // Rows count down while y runs up. For a world from y 0 to 10 on 100 rows, rows 20 to 40 cover
    // y 6 to 8.
    const engine::Rect area =
        top == 0 && bottom == height
            ? world
            : engine::Rect{world.x, world.y + world.height - static_cast<float>(bottom) * rowHeight,
                           world.width, static_cast<float>(bottom - top) * rowHeight};
    PaintBelow(cr, area);
    for (std::size_t i = 0; i < cats_.size(); ++i)
        if ((i >= withCats.size() || withCats[i]) && Overlaps(cats_[i].box(), area)) PaintCat(cr, i);
    PaintFront(cr, area);
    cairo_destroy(cr);
    // Finishes the drawing into the caller's rows before the loop below touches them.
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(bottom - top);
    // RGB24 leaves the top byte of each word unused, so the alpha is set to opaque by hand.
    for (std::size_t i = 0; i < count; ++i) rows[i] |= 0xff000000u;
}

}  // namespace catnook::frontend

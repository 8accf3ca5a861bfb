#pragma once
// A level's illustration as vectors, ready to paint any part of it at any density: the shapes
// and SVG drawings of its layers and its cats, each with its world box. Built once per level
// (reading its SVG files); painting is safe from several threads at once.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/RectTransform.h"
#include "frontend/sdl/ArtImage.h"
#include "game/Scenes/LevelLayout.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace catnook::frontend {

class SvgDrawing;

struct SceneCat {
    glm::vec2 position{0.0f};
    // World size of the cat's square.
    float size = 2;
    std::string art;
    std::string coat;
    // In the far plane, under the level's veil.
    bool veiled = false;
    engine::Rect box() const { return {position.x - size / 2, position.y - size / 2, size, size}; }
};

class LevelArtScene {
public:
    // `props` are the shapes to paint (the layout's own, or a garden made for it).
    LevelArtScene(const LevelLayout& layout, std::vector<PropLayout> props);

    const engine::Rect& bounds() const { return bounds_; }
    const std::vector<SceneCat>& cats() const { return cats_; }
    // Whether nothing of the front layer nor the veil reaches over the cat's head, so a blink drawn
    // over it shows only what the painted cat shows. False for a pose without an open-eyed head.
    bool HeadClear(std::size_t cat) const;

    // cr maps world units (y up) to its surface. Each paints what overlaps `area`:
    // the sky and every layer below the cats (opaque over the bounds);
    void PaintBelow(cairo_t* cr, const engine::Rect& area) const;
    // one cat;
    void PaintCat(cairo_t* cr, std::size_t cat) const;
    // the front layer.
    void PaintFront(cairo_t* cr, const engine::Rect& area) const;

    // An opaque picture of `world` at width x height texels: everything below the cats, the
    // cats marked in `withCats` (one flag per cat; missing flags count as true), the front.
    ArtImage PaintFlat(const engine::Rect& world, int width, int height,
                       const std::vector<bool>& withCats) const;
    // The same picture with every cat, painted in bands of `bandRows` rows on several threads:
    // each band is the whole picture's transform moved by whole rows, so the texels match.
    ArtImage PaintFlatInBands(const engine::Rect& world, int width, int height, int bandRows) const;
    // Makes ahead, on several threads, the small drawings' pictures that painting at
    // `texelsPerUnit` uses.
    void MakePictures(float texelsPerUnit) const;

    // A context on an ARGB32 surface of width x height whose user space is `world`, y up.
    static cairo_t* WorldContext(cairo_surface_t* surface, const engine::Rect& world, int width, int height);

private:
    struct Item {
        int layer;
        engine::Rect box;
        const PropLayout* prop = nullptr;
        const ArtLayout* art = nullptr;
        std::shared_ptr<const SvgDrawing> drawing;
        // A front prop of the far plane, painted after the veil but under it.
        bool veiled = false;
    };
    void PaintItems(cairo_t* cr, const engine::Rect& area, bool front) const;
    void PaintItem(cairo_t* cr, const Item& item) const;
    void PaintArt(cairo_t* cr, const Item& item) const;
    // Paints what `paint` draws within `box`, with the veil laid over it only where it painted:
    // the same as painting it before the veil, which the scenery around it is already under.
    template <typename Paint>
    void UnderVeil(cairo_t* cr, const engine::Rect& box, Paint&& paint) const;
    // Rows [top, bottom) of the picture PaintFlat makes, into `rows` (width words a row).
    void PaintRows(std::uint32_t* rows, const engine::Rect& world, int width, int height, int top, int bottom,
                   const std::vector<bool>& withCats) const;

    engine::Rect bounds_;
    std::vector<PropLayout> props_;
    std::vector<ArtLayout> art_;
    std::vector<Item> items_;
    // Indexes in items_ of the veils over the far plane.
    std::vector<std::size_t> veils_;
    std::vector<SceneCat> cats_;
    std::vector<bool> headClear_;
};

}  // namespace catnook::frontend

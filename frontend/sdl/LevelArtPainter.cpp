#include "frontend/sdl/LevelArtPainter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "frontend/sdl/CairoImage.h"
#include "frontend/sdl/CatPainter.h"
#include "frontend/sdl/Theme.h"

namespace catnook::frontend {

namespace {

constexpr int kMaxCatTexels = 1024;

glm::vec4 Colour(Rgba c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

int LayerRank(const std::string& layer) {
    if (layer == "back") return 0;
    if (layer == "front") return 2;
    return 1;
}

PropLayout Prop(const char* layer, const char* kind, glm::vec2 position, glm::vec2 size, Rgba colour,
                float rotation = 0) {
    return PropLayout{layer, kind, position, size, Colour(colour), rotation};
}

// A small deterministic sequence, so a layout's garden is the same on every load.
struct Scatter {
    std::uint32_t state;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float Between(float a, float b) { return a + (b - a) * Next(); }
};

std::vector<PropLayout> Garden(const LevelLayout& layout) {
    const engine::Rect& b = layout.bounds;
    const float horizon = b.y + b.height * 0.62f;
    std::uint32_t seed = 2166136261u;
    for (char c : layout.id) seed = (seed ^ static_cast<unsigned char>(c)) * 16777619u;
    Scatter rnd{seed};
    std::vector<PropLayout> props;

    // Sun, far hills and the ground.
    props.push_back(Prop("back", "ellipse", {b.x + b.width * 0.78f, b.y + b.height * 0.88f}, {5, 5},
                         {255, 236, 160, 255}));
    for (int i = 0; i < 6; ++i) {
        const float x = b.x + b.width * (static_cast<float>(i) / 5.0f);
        props.push_back(
            Prop("back", "ellipse", {x, horizon}, {b.width * 0.42f, b.height * 0.2f}, Theme::hillFar));
    }
    for (int i = 0; i < 5; ++i) {
        const float x = b.x + b.width * (0.1f + static_cast<float>(i) * 0.22f);
        props.push_back(
            Prop("back", "ellipse", {x, horizon - 2}, {b.width * 0.36f, b.height * 0.14f}, Theme::hillNear));
    }
    const float groundHeight = horizon - 2 - b.y;
    props.push_back(Prop("back", "rect", {b.x + b.width / 2, b.y + groundHeight / 2},
                         {b.width + 2, groundHeight}, Theme::ground));
    for (int i = 0; i < 14; ++i)
        props.push_back(Prop("back", "ellipse",
                             {rnd.Between(b.x, b.x + b.width), rnd.Between(b.y, horizon - 4)},
                             {rnd.Between(3, 7), rnd.Between(1, 2)}, Theme::groundDark));

    // A cottage on the hill, a fence, and trees.
    const glm::vec2 house{b.x + b.width * 0.3f, horizon - 1};
    props.push_back(Prop("middle", "rect", house, {10, 7}, Theme::wall));
    props.push_back(Prop("middle", "triangle", house + glm::vec2{0, 5.5f}, {12, 4.5f}, Theme::roof));
    props.push_back(Prop("middle", "roundRect", house + glm::vec2{-2.5f, 0.8f}, {2.2f, 2.2f}, Theme::window));
    props.push_back(Prop("middle", "roundRect", house + glm::vec2{2.5f, 0.8f}, {2.2f, 2.2f}, Theme::window));
    props.push_back(Prop("middle", "roundRect", house + glm::vec2{0, -1.8f}, {2, 3.4f}, Theme::wood));
    const float fenceY = horizon - 5;
    for (float x = b.x + 1; x < b.x + b.width; x += 2.2f)
        props.push_back(Prop("middle", "rect", {x, fenceY}, {0.5f, 3}, Theme::wood));
    props.push_back(Prop("middle", "rect", {b.x + b.width / 2, fenceY + 0.8f}, {b.width, 0.4f}, Theme::wood));
    props.push_back(Prop("middle", "rect", {b.x + b.width / 2, fenceY - 0.6f}, {b.width, 0.4f}, Theme::wood));
    for (int i = 0; i < 5; ++i) {
        const glm::vec2 base{rnd.Between(b.x + 2, b.x + b.width - 2), rnd.Between(b.y + 3, horizon - 6)};
        const float h = rnd.Between(4, 7);
        props.push_back(Prop("middle", "rect", base + glm::vec2{0, h / 2}, {0.9f, h}, Theme::wood));
        props.push_back(
            Prop("middle", "ellipse", base + glm::vec2{0, h + 1.2f}, {h * 0.9f, h * 0.8f}, Theme::foliage));
        props.push_back(Prop("middle", "ellipse", base + glm::vec2{-h * 0.2f, h + 1.7f},
                             {h * 0.5f, h * 0.45f}, Theme::foliageLight));
    }
    for (int i = 0; i < 30; ++i) {
        const glm::vec2 at{rnd.Between(b.x, b.x + b.width), rnd.Between(b.y, horizon - 6)};
        props.push_back(
            Prop("middle", "ellipse", at, {0.6f, 0.6f}, i % 2 ? Theme::flower : Theme::flowerAlt));
    }

    // Bushes in front of every other cat, hiding its lower part, so finding them takes a look.
    for (std::size_t i = 0; i < layout.points.size(); i += 2) {
        const auto& p = layout.points[i];
        const glm::vec2 at = p.position + glm::vec2{rnd.Between(-0.3f, 0.3f) * p.size, -p.size * 0.42f};
        props.push_back(Prop("front", "ellipse", at, {p.size * 1.3f, p.size * 0.55f}, Theme::foliage));
        props.push_back(Prop("front", "ellipse", at + glm::vec2{p.size * 0.35f, p.size * 0.08f},
                             {p.size * 0.6f, p.size * 0.45f}, Theme::foliageLight));
    }
    return props;
}

struct Bounds {
    float minX, minY, maxX, maxY;
    bool Overlaps(const engine::Rect& r) const {
        return maxX >= r.x && minX <= r.x + r.width && maxY >= r.y && minY <= r.y + r.height;
    }
};

Bounds BoundsOf(const PropLayout& p) {
    // The rotated shape fits in the circle around its rectangle.
    const float half = p.rotation == 0 ? 0 : glm::length(p.size) / 2;
    const glm::vec2 extent = p.rotation == 0 ? p.size / 2.0f : glm::vec2{half, half};
    const float line = 0.1f;
    return {p.position.x - extent.x - line, p.position.y - extent.y - line, p.position.x + extent.x + line,
            p.position.y + extent.y + line};
}

void PropPath(cairo_t* cr, const PropLayout& p) {
    cairo_save(cr);
    cairo_translate(cr, p.position.x, p.position.y);
    if (p.rotation != 0) cairo_rotate(cr, p.rotation * std::numbers::pi / 180.0);
    const double w = p.size.x / 2;
    const double h = p.size.y / 2;
    if (p.kind == "ellipse") {
        cairo_scale(cr, w, h);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    } else if (p.kind == "triangle") {
        cairo_move_to(cr, -w, -h);
        cairo_line_to(cr, w, -h);
        cairo_line_to(cr, 0, h);
        cairo_close_path(cr);
    } else if (p.kind == "roundRect") {
        const double r = std::min(w, h) * 0.4;
        cairo_new_sub_path(cr);
        cairo_arc(cr, w - r, h - r, r, 0, std::numbers::pi / 2);
        cairo_arc(cr, -w + r, h - r, r, std::numbers::pi / 2, std::numbers::pi);
        cairo_arc(cr, -w + r, -h + r, r, std::numbers::pi, 1.5 * std::numbers::pi);
        cairo_arc(cr, w - r, -h + r, r, 1.5 * std::numbers::pi, 2 * std::numbers::pi);
        cairo_close_path(cr);
    } else {
        cairo_rectangle(cr, -w, -h, 2 * w, 2 * h);
    }
    cairo_restore(cr);
}

void PaintProp(cairo_t* cr, const PropLayout& p) {
    PropPath(cr, p);
    cairo_set_source_rgba(cr, p.color.r, p.color.g, p.color.b, p.color.a);
    cairo_fill_preserve(cr);
    // A darker rim gives the flat shapes an illustrated edge.
    cairo_set_source_rgba(cr, p.color.r * 0.72, p.color.g * 0.72, p.color.b * 0.72, p.color.a);
    cairo_set_line_width(cr, 0.08);
    cairo_stroke(cr);
}

void Sky(cairo_t* cr, const engine::Rect& b) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, b.y + b.height, 0, b.y + b.height * 0.55);
    const glm::vec4 top = Colour(Theme::skyTop);
    const glm::vec4 horizon = Colour(Theme::skyHorizon);
    cairo_pattern_add_color_stop_rgb(sky, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, horizon.r, horizon.g, horizon.b);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
}

// Paints one layer into tiles; a front layer leaves out tiles nothing is painted on.
std::vector<ArtTile> PaintLayer(const engine::Rect& b, float tpu, const std::vector<const PropLayout*>& props,
                                const std::vector<Bounds>& boxes, bool opaque) {
    const int width = static_cast<int>(std::ceil(b.width * tpu));
    const int height = static_cast<int>(std::ceil(b.height * tpu));
    const int tile = opaque ? LevelArtPainter::kTileTexels : LevelArtPainter::kFrontTileTexels;
    std::vector<ArtTile> tiles;
    for (int ty = 0; ty < height; ty += tile) {
        for (int tx = 0; tx < width; tx += tile) {
            const int tw = std::min(tile, width - tx);
            const int th = std::min(tile, height - ty);
            ArtTile out;
            out.world = {b.x + static_cast<float>(tx) / tpu,
                         b.y + b.height - static_cast<float>(ty + th) / tpu, static_cast<float>(tw) / tpu,
                         static_cast<float>(th) / tpu};
            std::vector<const PropLayout*> inside;
            for (std::size_t i = 0; i < props.size(); ++i)
                if (boxes[i].Overlaps(out.world)) inside.push_back(props[i]);
            if (!opaque && inside.empty()) continue;

            cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, tw, th);
            cairo_t* cr = cairo_create(surface);
            // World units, y up, to this tile's texels.
            cairo_translate(cr, -tx, -ty);
            cairo_scale(cr, tpu, -tpu);
            cairo_translate(cr, -b.x, -(b.y + b.height));
            if (opaque) Sky(cr, b);
            for (const auto* p : inside) PaintProp(cr, *p);
            cairo_destroy(cr);
            if (opaque || CairoImage::AnyPainted(surface)) {
                out.image = CairoImage::ToArtImage(surface);
                tiles.push_back(std::move(out));
            }
            cairo_surface_destroy(surface);
        }
    }
    return tiles;
}

}  // namespace

float LevelArtPainter::TexelsPerUnit(const LevelLayout& layout) {
    const float closest = std::max(0.5f, std::min(layout.minMaxLensOncoSize.x, layout.minMaxLensOncoSize.y));
    return std::ceil(static_cast<float>(kReferenceScreenHeight) / (2 * closest));
}

std::shared_ptr<PaintedLevelArt> LevelArtPainter::Paint(const LevelLayout& layout) {
    return Paint(layout, TexelsPerUnit(layout));
}

std::vector<PropLayout> LevelArtPainter::SceneryFor(const LevelLayout& layout) {
    return layout.props.empty() ? Garden(layout) : layout.props;
}

std::shared_ptr<PaintedLevelArt> LevelArtPainter::Paint(const LevelLayout& layout, float texelsPerUnit) {
    auto art = std::make_shared<PaintedLevelArt>();
    art->bounds = layout.bounds;
    art->texelsPerUnit = texelsPerUnit;
    if (!(layout.bounds.width > 0 && layout.bounds.height > 0) || !(texelsPerUnit > 0)) {
        engine::Log::Format(engine::LogLevel::Warning, "Level '{}' has empty bounds; no art painted",
                            layout.id);
        return art;
    }

    const std::vector<PropLayout> scenery = SceneryFor(layout);
    std::vector<const PropLayout*> order;
    for (const auto& p : scenery) order.push_back(&p);
    std::stable_sort(order.begin(), order.end(), [](const PropLayout* a, const PropLayout* b) {
        return LayerRank(a->layer) < LayerRank(b->layer);
    });
    std::vector<const PropLayout*> behind, inFront;
    for (const auto* p : order) (LayerRank(p->layer) == 2 ? inFront : behind).push_back(p);
    auto boxes = [](const std::vector<const PropLayout*>& props) {
        std::vector<Bounds> out;
        for (const auto* p : props) out.push_back(BoundsOf(*p));
        return out;
    };
    art->back = PaintLayer(layout.bounds, texelsPerUnit, behind, boxes(behind), true);
    art->front = PaintLayer(layout.bounds, texelsPerUnit, inFront, boxes(inFront), false);

    for (const auto& point : layout.points) {
        PaintedCat cat;
        cat.position = point.position;
        cat.art = point.art;
        cat.size = point.size > 0 ? point.size : 2 * point.radius;
        const int pixels =
            std::clamp(static_cast<int>(std::ceil(cat.size * texelsPerUnit)), 8, kMaxCatTexels);
        cat.image = CatPainter::Picture(point.art, point.coat, pixels);
        art->cats.push_back(std::move(cat));
    }
    return art;
}

}  // namespace catnook::frontend

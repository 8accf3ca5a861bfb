/*
 * Parses SVG files with librsvg and paints them with cairo, sharing one parsed drawing per file
 * path. SvgLibrary::Get finds or loads a drawing through the cache in this file, which holds it
 * only weakly, so the callers' pointers decide how long it lives. SvgDrawing::Paint then picks one
 * of two routes: a small drawing is copied from a pixel picture made once per power-of-two
 * density, a larger one replays a recording of its cairo operations. Pictures are made from those
 * same recordings, which painting threads borrow with Take and return with Give.
 */
#include "frontend/sdl/SvgLibrary.h"

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "game/Scenes/LevelFile.h"

namespace catnook::frontend {

namespace {

// Holds either a drawing or a problem. The problem is worded to follow the file's name in a log
// line, as in "Art 'x' (path) cannot be read".
struct Loaded {
    std::shared_ptr<SvgDrawing> drawing;
    std::string problem;
};

Loaded Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {nullptr, "cannot be read"};
    std::ostringstream text;
    text << in.rdbuf();
    std::string bytes = std::move(text).str();
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), &error);
    if (!handle) {
        std::string why = error ? error->message : "not an SVG";
        if (error) g_error_free(error);
        // One log line: the parser's message ends in a line break.
        std::replace(why.begin(), why.end(), '\n', ' ');
        while (!why.empty() && why.back() == ' ') why.pop_back();
        return {nullptr, fmt::format("is not a readable SVG: {}", why)};
    }
    gboolean hasWidth = FALSE, hasHeight = FALSE, hasViewBox = FALSE;
    RsvgLength width{}, height{};
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &width, &hasHeight, &height, &hasViewBox,
                                         &viewBox);
    glm::vec2 size{0.0f};
    double w = 0, h = 0;
    // The viewBox wins because it gives the user units the art is drawn in; the size in pixels
    // serves only files without one.
    if (hasViewBox)
        size = {static_cast<float>(viewBox.width), static_cast<float>(viewBox.height)};
    else if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h))
        size = {static_cast<float>(w), static_cast<float>(h)};
    // Written as a negated test so that a NaN size is refused along with zero and negative ones.
    // The handle is released here because no SvgDrawing has taken it over yet.
    if (!(size.x > 0 && size.y > 0)) {
        g_object_unref(handle);
        return {nullptr, "has no viewBox or size"};
    }
    return {std::make_shared<SvgDrawing>(handle, size), {}};
}

// One mutex guards both containers, which are keyed by file path. An expired pointer may stay in
// the map until the next load of that path replaces it.
struct Cache {
    std::mutex mutex;
    std::map<std::string, std::weak_ptr<SvgDrawing>> drawings;
    std::set<std::string> reported;
};

Cache& cache() {
    static Cache c;
    return c;
}

}  // namespace

SvgDrawing::SvgDrawing(RsvgHandle* parsed, glm::vec2 size) : size_(size), parsed_(parsed) {}

// No thread may still be painting: recordings out on loan are not in the idle list and would not
// be freed here.
SvgDrawing::~SvgDrawing() {
    for (cairo_surface_t* recording : idle_) cairo_surface_destroy(recording);
    g_object_unref(parsed_);
}

// Hands out an idle recording or makes a new one, so there are never more recordings than painters
// that overlapped. The lock is held while the document renders, which keeps the shared librsvg
// handle to one thread at a time.
cairo_surface_t* SvgDrawing::Take() const {
    std::lock_guard lock(mutex_);
    if (!idle_.empty()) {
        cairo_surface_t* recording = idle_.back();
        idle_.pop_back();
        return recording;
    }
    // Strokes and filters may reach past the viewBox: record a margin around it.
    const cairo_rectangle_t extents{-size_.x * 0.5, -size_.y * 0.5, size_.x * 2.0, size_.y * 2.0};
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
    cairo_t* cr = cairo_create(recording);
    const RsvgRectangle viewport{0, 0, size_.x, size_.y};
    rsvg_handle_render_document(parsed_, cr, &viewport, nullptr);
    cairo_destroy(cr);
    return recording;
}

void SvgDrawing::Give(cairo_surface_t* recording) const {
    std::lock_guard lock(mutex_);
    idle_.push_back(recording);
}

namespace {
// The margin around the viewBox a picture keeps, for strokes that reach past it.
constexpr double kMargin = 0.1;
}  // namespace

// Looks up under the lock but draws without it, since Take and Give lock the same non-recursive
// mutex. Two threads may therefore make the same picture; emplace keeps the first and both return
// that one.
std::shared_ptr<const SvgDrawing::Picture> SvgDrawing::PictureAt(int exponent) const {
    {
        std::lock_guard lock(mutex_);
        if (auto it = pictures_.find(exponent); it != pictures_.end()) return it->second;
    }
    const double scale = std::ldexp(1.0, exponent);
    auto picture = std::make_shared<Picture>();
    // For a 100 by 100 drawing at exponent 1 the scale is 2 and the picture 100 * 1.2 * 2 = 240
    // texels each way, 20 of them margin on each side.
    picture->width = static_cast<int>(std::ceil(size_.x * (1 + 2 * kMargin) * scale));
    picture->height = static_cast<int>(std::ceil(size_.y * (1 + 2 * kMargin) * scale));
    picture->stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, picture->width);
    picture->pixels.assign(
        static_cast<std::size_t>(picture->stride) * static_cast<std::size_t>(picture->height), 0);
    cairo_surface_t* target = cairo_image_surface_create_for_data(
        picture->pixels.data(), CAIRO_FORMAT_ARGB32, picture->width, picture->height, picture->stride);
    cairo_surface_t* recording = Take();
    cairo_t* cr = cairo_create(target);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, size_.x * kMargin, size_.y * kMargin);
    cairo_set_source_surface(cr, recording, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(target);
    Give(recording);
    std::lock_guard lock(mutex_);
    return pictures_.emplace(exponent, std::move(picture)).first->second;
}

// The limit is tested on the requested density, then the exponent is rounded up so the picture is
// shrunk when painted, not enlarged. A 100 by 100 drawing at density 1.5 covers 22500 texels and
// gets exponent 1; at density 3 it covers 90000, above 65536, and gets none. The negated test also
// keeps zero and NaN away from log2.
std::optional<int> SvgDrawing::PictureExponent(double density) const {
    if (!(density > 0 && size_.x * size_.y * density * density <= kPictureTexels)) return std::nullopt;
    return static_cast<int>(std::ceil(std::log2(density)));
}

void SvgDrawing::Paint(cairo_t* cr) const {
    // Texels per SVG unit on the target.
    double ux = 1, uy = 0, vx = 0, vy = 1;
    cairo_user_to_device_distance(cr, &ux, &uy);
    cairo_user_to_device_distance(cr, &vx, &vy);
    // Takes the longer of the two transformed unit vectors, so rotation does not change the
    // density and uneven scaling keeps the detail of its finer axis.
    if (const auto exponent = PictureExponent(std::max(std::hypot(ux, uy), std::hypot(vx, vy)))) {
        auto picture = PictureAt(*exponent);
        // A surface of this thread's own over the shared, read-only pixels.
        cairo_surface_t* source = cairo_image_surface_create_for_data(
            const_cast<unsigned char*>(picture->pixels.data()), CAIRO_FORMAT_ARGB32, picture->width,
            picture->height, picture->stride);
        const double scale = std::ldexp(1.0, -*exponent);
        cairo_save(cr);
        // Undoes the transform PictureAt drew with. With size 100 and exponent 1, texel 20 lands
        // at 20 * 0.5 - 10 = 0, the viewBox's left edge.
        cairo_translate(cr, -size_.x * kMargin, -size_.y * kMargin);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, source, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(source);
        return;
    }
    cairo_surface_t* recording = Take();
    cairo_save(cr);
    cairo_set_source_surface(cr, recording, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    Give(recording);
}

// The lock is let go while the file is read and parsed, so a slow load does not hold up other
// lookups. A path that failed once returns null without touching the disk again until
// ResetStatics, even if the file has been mended since.
std::shared_ptr<const SvgDrawing> SvgLibrary::Get(const std::filesystem::path& artFolder,
                                                  const std::string& id) {
    const std::string key = LevelFile::ArtFile(artFolder, id).string();
    Cache& c = cache();
    {
        std::lock_guard lock(c.mutex);
        if (auto it = c.drawings.find(key); it != c.drawings.end())
            if (auto drawing = it->second.lock()) return drawing;
        if (c.reported.count(key)) return nullptr;
    }
    Loaded loaded = LevelFile::ValidArtId(id) ? Load(key) : Loaded{nullptr, "is not an art id"};
    std::lock_guard lock(c.mutex);
    if (!loaded.drawing) {
        if (c.reported.insert(key).second)
            engine::Log::Format(engine::LogLevel::Warning, "Art '{}' ({}) {}; a placeholder is drawn", id,
                                key, loaded.problem);
        return nullptr;
    }
    // Another thread may have loaded it meanwhile: share one copy.
    auto& slot = c.drawings[key];
    if (auto drawing = slot.lock()) return drawing;
    slot = loaded.drawing;
    return loaded.drawing;
}

// Parses the file afresh and discards the drawing, leaving the cache and the list of reported
// files alone.
std::string SvgLibrary::Problem(const std::filesystem::path& file) {
    return Load(file).problem;
}

// Drawings still held elsewhere stay valid, but the next Get of the same path loads a second copy.
void SvgLibrary::ResetStatics() {
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    c.drawings.clear();
    c.reported.clear();
}

namespace {
[[maybe_unused]] const bool kStaticsRegistered =
    engine::ProcessState::Register(engine::ProcessState::Layer::Frontend, &SvgLibrary::ResetStatics);
}  // namespace

}  // namespace catnook::frontend

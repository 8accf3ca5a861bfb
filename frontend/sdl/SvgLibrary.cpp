#include "frontend/sdl/SvgLibrary.h"

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "game/Scenes/LevelFile.h"

namespace catnook::frontend {

namespace {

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
    if (hasViewBox)
        size = {static_cast<float>(viewBox.width), static_cast<float>(viewBox.height)};
    else if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h))
        size = {static_cast<float>(w), static_cast<float>(h)};
    if (!(size.x > 0 && size.y > 0)) {
        g_object_unref(handle);
        return {nullptr, "has no viewBox or size"};
    }
    return {std::make_shared<SvgDrawing>(std::move(bytes), handle, size), {}};
}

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

SvgDrawing::SvgDrawing(std::string bytes, RsvgHandle* parsed, glm::vec2 size)
    : bytes_(std::move(bytes)), size_(size), idle_{parsed} {}

SvgDrawing::~SvgDrawing() {
    for (RsvgHandle* handle : idle_) g_object_unref(handle);
}

RsvgHandle* SvgDrawing::Take() const {
    {
        std::lock_guard lock(mutex_);
        if (!idle_.empty()) {
            RsvgHandle* handle = idle_.back();
            idle_.pop_back();
            return handle;
        }
    }
    // The bytes parsed once already, so this succeeds.
    return rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes_.data()), bytes_.size(), nullptr);
}

void SvgDrawing::Give(RsvgHandle* handle) const {
    std::lock_guard lock(mutex_);
    idle_.push_back(handle);
}

void SvgDrawing::Paint(cairo_t* cr) const {
    RsvgHandle* handle = Take();
    if (!handle) return;
    const RsvgRectangle viewport{0, 0, size_.x, size_.y};
    rsvg_handle_render_document(handle, cr, &viewport, nullptr);
    Give(handle);
}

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

std::string SvgLibrary::Problem(const std::filesystem::path& file) {
    return Load(file).problem;
}

}  // namespace catnook::frontend

/*
 * Turns sprite names into SDL textures painted from SVG files at the exact size asked for. A
 * request goes through Painted, which looks for a texture of that name, size and alpha, and
 * otherwise gets the parsed file from Handle and paints it, or a placeholder, through
 * PaintTexture. Parsed files stay for the cache's life, while textures live only as long as they
 * are asked for: requests mark them and EndFrame drops the unmarked ones. The art folder and the
 * list of reported names are shared by all caches in the process.
 */
#include "frontend/sdl/SpriteCache.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "frontend/sdl/CairoImage.h"

namespace catnook::frontend {

namespace {

constexpr int kMaxSide = 4096;

// Sprites already reported, for the process: renderers come and go (each screenshot has one),
// and a missing icon must be reported once, not once per renderer.
std::set<std::string>& Reported() {
    static std::set<std::string> reported;
    return reported;
}

bool FirstReport(const std::string& name) {
    return Reported().insert(name).second;
}

constexpr std::string_view kSilhouette = "#silhouette";

// "name#silhouette" draws the sprite "name" as one flat shape, for the image's colour to tint.
bool IsSilhouette(const std::string& name) {
    // The strict size test means the bare mark is an ordinary name, so BaseName never returns an
    // empty string for it.
    return name.size() > kSilhouette.size() && name.ends_with(kSilhouette);
}

std::string BaseName(const std::string& name) {
    return IsSilhouette(name) ? name.substr(0, name.size() - kSilhouette.size()) : name;
}

// A static inside the function is built on first use, so it is ready even for code that runs
// during static initialization.
std::filesystem::path& FolderSetting() {
    static std::filesystem::path folder = CATNOOK_UI_ART_DIR;
    return folder;
}

// Paints onto a fresh surface and hands back a texture with straight alpha.
template <class Paint>
SDL_Texture* PaintTexture(SDL_Renderer* renderer, int width, int height, Paint&& paint) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    // The paint callback returns false when it could not draw; the surface is then thrown away and
    // the result is null, the same as when SDL cannot make the texture.
    const bool painted = paint(cr);
    cairo_destroy(cr);
    SDL_Texture* texture = nullptr;
    if (painted) {
        const ArtImage image = CairoImage::ToArtImage(surface);
        texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
        if (texture) {
            SDL_UpdateTexture(texture, nullptr, image.pixels.data(), width * 4);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
    }
    cairo_surface_destroy(surface);
    return texture;
}

}  // namespace

void SpriteCache::SetFolder(std::filesystem::path folder) {
    FolderSetting() = std::move(folder);
}

const std::filesystem::path& SpriteCache::Folder() {
    return FolderSetting();
}

// Affects only the shared state: a living cache keeps its parsed files, its textures and its own
// list of unreadable names.
void SpriteCache::ResetStatics() {
    FolderSetting() = CATNOOK_UI_ART_DIR;
    Reported().clear();
}

namespace {
// Exists for its initializer, which registers the reset while the program's statics are being set
// up.
[[maybe_unused]] const bool kStaticsRegistered =
    engine::ProcessState::Register(engine::ProcessState::Layer::Frontend, &SpriteCache::ResetStatics);
}  // namespace

// Has to run before the renderer is destroyed, since SDL frees a renderer's textures with it.
SpriteCache::~SpriteCache() {
    for (auto& [key, cached] : textures_) SDL_DestroyTexture(cached.texture);
    for (auto& [name, handle] : handles_) g_object_unref(handle);
}

// With the folder content/art/ui, "cat" gives content/art/ui/cat.svg and "animals/cat" gives
// content/art/animals/cat.svg. The folder must not end in a slash, because parent_path would then
// strip only the slash.
std::filesystem::path SpriteCache::File(const std::string& name) {
    // "group/name" lies in a sibling folder of the UI art (content/art/animals/...); nothing
    // outside the art folder is read.
    const std::filesystem::path relative = name + ".svg";
    if (relative.is_absolute()) return {};
    for (const auto& part : relative)
        if (part == "..") return {};
    if (name.find('/') == std::string::npos) return Folder() / relative;
    return Folder().parent_path() / relative;
}

// A sprite and its silhouette share one parsed file, as the mark is stripped before the lookup. A
// failure is remembered in unreadable_, so this cache does not go back to the disk every frame,
// nor notice a file that appears later. The cache keeps ownership of the handle.
RsvgHandle* SpriteCache::Handle(const std::string& spriteName) {
    const std::string name = BaseName(spriteName);
    if (auto it = handles_.find(name); it != handles_.end()) return it->second;
    if (unreadable_.count(name)) return nullptr;
    const std::filesystem::path file = File(name);
    GError* error = nullptr;
    RsvgHandle* handle = file.empty() ? nullptr : rsvg_handle_new_from_file(file.c_str(), &error);
    if (!handle) {
        if (FirstReport(name))
            engine::Log::Format(engine::LogLevel::Error,
                                "UI sprite \"{}\" cannot be read from {}: {}; drawing a placeholder", name,
                                file.string(), error ? error->message : "unknown error");
        if (error) g_error_free(error);
        unreadable_.insert(name);
        return nullptr;
    }
    handles_[name] = handle;
    return handle;
}

// The 64 x 64 fallback also serves a readable SVG whose size cannot be told in pixels, such as one
// given in percentages.
glm::vec2 SpriteCache::NaturalSize(const std::string& name) {
    double width = 0, height = 0;
    if (RsvgHandle* handle = Handle(name);
        handle && rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) && width > 0 &&
        height > 0)
        return {static_cast<float>(width), static_cast<float>(height)};
    return {64, 64};
}

// Loads the file if it was not loaded yet, so the first call may read the disk and log an error.
bool SpriteCache::Readable(const std::string& name) {
    return Handle(name) != nullptr;
}

SDL_Texture* SpriteCache::Placeholder(int width, int height) {
    return PaintTexture(renderer_, width, height, [&](cairo_t* cr) {
        cairo_set_source_rgb(cr, 1, 0, 1);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        // A twelfth of the shorter side, at least 2 pixels: 64 x 64 gets 5.3, while 16 x 16 would
        // get 1.3 and is raised to 2.
        cairo_set_line_width(cr, std::max(2.0, std::min(width, height) / 12.0));
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, width, height);
        cairo_move_to(cr, width, 0);
        cairo_line_to(cr, 0, height);
        cairo_stroke(cr);
        return true;
    });
}

SDL_Texture* SpriteCache::Get(const std::string& name, int width, int height) {
    return Painted(name, width, height, 255);
}

// At alpha 200 the first call returns the full texture with a modulation of 200, and the next call
// at 200 returns one painted at 200 with a modulation of 255. A step to 150 goes back to the full
// texture, so a running fade does not paint a new texture per step.
SpriteCache::Faded SpriteCache::Fade(const std::string& name, int width, int height, Uint8 alpha) {
    if (alpha == 255) return {Get(name, width, height), 255};
    Seen& seen = alphas_[std::make_tuple(name, width, height)];
    const bool steady = seen.alpha == alpha;
    seen = {alpha, true};
    // The placeholder is painted without regard to alpha, so an unreadable sprite has to stay on
    // the modulated path to fade at all.
    if (steady && Readable(name)) return {Painted(name, width, height, alpha), 255};
    return {Get(name, width, height), alpha};
}

SDL_Texture* SpriteCache::Painted(const std::string& name, int width, int height, Uint8 alpha) {
    // Clamped before the key is made, so zero or negative sizes become 1 and oversized requests
    // share one texture.
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    const auto key = std::make_tuple(name, width, height, alpha);
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.used = true;
        return it->second.texture;
    }
    SDL_Texture* texture = nullptr;
    if (RsvgHandle* handle = Handle(name)) {
        texture = PaintTexture(renderer_, width, height, [&](cairo_t* cr) {
            const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
            GError* error = nullptr;
            // Drawing into a group lets the alpha apply once to the finished picture; applied
            // shape by shape, overlapping parts would show through each other.
            if (alpha < 255) cairo_push_group(cr);
            if (rsvg_handle_render_document(handle, cr, &viewport, &error)) {
                if (IsSilhouette(name)) {
                    // White wherever the drawing covers, at its coverage.
                    cairo_set_operator(cr, CAIRO_OPERATOR_IN);
                    cairo_set_source_rgb(cr, 1, 1, 1);
                    cairo_paint(cr);
                }
                if (alpha < 255) {
                    cairo_pop_group_to_source(cr);
                    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
                    cairo_paint_with_alpha(cr, alpha / 255.0);
                }
                return true;
            }
            // Closes the group opened above, so that pushes and pops stay balanced when rendering
            // fails.
            if (alpha < 255) cairo_pop_group_to_source(cr);
            if (FirstReport(name))
                engine::Log::Format(engine::LogLevel::Error,
                                    "UI sprite \"{}\" cannot be drawn: {}; drawing a placeholder", name,
                                    error ? error->message : "unknown error");
            if (error) g_error_free(error);
            return false;
        });
        // The handle must leave the map once it is released, or the destructor would release it
        // again. Listing the base name as unreadable sends later sizes, and the silhouette,
        // straight to the placeholder.
        if (!texture) {
            g_object_unref(handle);
            handles_.erase(BaseName(name));
            unreadable_.insert(BaseName(name));
        }
    }
    if (!texture) texture = Placeholder(width, height);
    textures_[key] = Cached{texture, true};
    return texture;
}

// Call once per frame, after drawing. Each mark is read and cleared in one pass, so an entry
// survives only if it was asked for since the previous call; a texture pointer must not be kept
// beyond that.
void SpriteCache::EndFrame() {
    for (auto it = alphas_.begin(); it != alphas_.end();)
        it = std::exchange(it->second.used, false) ? std::next(it) : alphas_.erase(it);
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (!it->second.used) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace catnook::frontend

/*
 * Draws the scenes into a memory surface with a short-lived Renderer, copies the pixels into a
 * Picture and saves that through cairo. A failed Render gives a Picture of zero size, which
 * WritePng refuses with a reason, so the result can be passed straight on.
 */
#include "frontend/sdl/Screenshot.h"

#include <SDL.h>
#include <cairo.h>
#include <fmt/format.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/ui/Screen.h"
#include "frontend/sdl/Renderer.h"

namespace catnook::frontend {

Picture Screenshot::Render(const engine::SceneManager& scenes) {
    Picture picture;
    picture.width = engine::Screen::width();
    picture.height = engine::Screen::height();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        engine::Log::Format(engine::LogLevel::Error, "Screenshot surface failed: {}", SDL_GetError());
        return {};
    }
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
    if (!software) {
        engine::Log::Format(engine::LogLevel::Error, "Software renderer failed: {}", SDL_GetError());
        SDL_FreeSurface(surface);
        return {};
    }
    {
        Renderer renderer(software, false);
        // The second frame is the steady one a player sees, with the art pre-scaled to the zoom.
        renderer.Draw(scenes);
        renderer.Draw(scenes);
        // SDL may queue draw calls; presenting carries them out on the surface before it is read.
        SDL_RenderPresent(software);
    }
    SDL_DestroyRenderer(software);
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
    // Copied row by row because the surface's pitch may be larger than four bytes times the width,
    // while the Picture has no gaps.
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(
            picture.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width),
            static_cast<const char*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
            static_cast<std::size_t>(picture.width) * 4);
    SDL_FreeSurface(surface);
    return picture;
}

bool Screenshot::WritePng(const Picture& picture, const std::filesystem::path& file, std::string& error) {
    if (picture.width <= 0 || picture.height <= 0) {
        error = "nothing was rendered";
        return false;
    }
    // RGB24 also takes four bytes a pixel but ignores the top one, so the rows fit as they are and
    // the PNG comes out opaque.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture.width, picture.height);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(
            data + static_cast<std::ptrdiff_t>(y) * stride,
            picture.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width),
            static_cast<std::size_t>(picture.width) * 4);
    // Cairo must be told that its pixels were changed behind its back.
    cairo_surface_mark_dirty(surface);
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        error = fmt::format("cannot write {}: {}", file.string(), cairo_status_to_string(status));
        return false;
    }
    return true;
}

}  // namespace catnook::frontend

/*
 * Turns finished cairo drawings into pixel data that no longer depends on the surface. Both
 * functions flush pending drawing, then walk rows by the surface's byte stride, which may be wider
 * than the pixels need. The result is packed, so row y starts at y times width.
 */
#include "frontend/sdl/CairoImage.h"

#include <cairo.h>

namespace catnook::frontend {

ArtImage CairoImage::ToArtImage(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    ArtImage image;
    image.width = cairo_image_surface_get_width(surface);
    image.height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        std::uint32_t* out =
            image.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width);
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            // Opaque pixels are the same in both forms, and clear ones become plain zero. Taking
            // alpha 0 here also keeps it out of the division below.
            if (a == 255 || a == 0) {
                out[x] = a == 0 ? 0 : p;
                continue;
            }
            // Undoes the premultiplying, with a / 2 added to round to nearest: c = 64 at a = 128
            // gives (16320 + 64) / 128 = 128.
            auto un = [a](std::uint32_t c) { return (c * 255 + a / 2) / a; };
            out[x] = (a << 24) | (un((p >> 16) & 0xff) << 16) | (un((p >> 8) & 0xff) << 8) | un(p & 0xff);
        }
    }
    return image;
}

bool CairoImage::AnyPainted(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x)
            if (row[x] >> 24) return true;
    }
    return false;
}

}  // namespace catnook::frontend

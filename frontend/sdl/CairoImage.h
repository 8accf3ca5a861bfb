#pragma once
// Copies a cairo image surface (premultiplied ARGB32) into an ArtImage with straight alpha, the
// form SDL's software renderer blends correctly.

#include "frontend/sdl/ArtImage.h"

typedef struct _cairo_surface cairo_surface_t;

namespace catnook::frontend {

class CairoImage {
public:
    static ArtImage ToArtImage(cairo_surface_t* surface);
    // Whether any pixel of the surface has a non-zero alpha.
    static bool AnyPainted(cairo_surface_t* surface);
};

}  // namespace catnook::frontend

#pragma once
// Cats as vector drawings: a pose ("cat-sitting", "cat-curled", "cat-peeking",
// "cat-stretching", "cat-draped" over a ledge, "cat-leaning" out from behind an edge) in a coat
// ("ginger", "black", "grey", "white", "tabby", "calico", "cream", "siamese"). Unknown names fall
// back to a sitting ginger cat.

#include <string>
#include <string_view>
#include <vector>

#include "frontend/sdl/ArtImage.h"

typedef struct _cairo cairo_t;

namespace catnook::frontend {

class CatPainter {
public:
    // Paints into the unit square (0,0)-(1,1) of cr's user space, y down.
    static void Paint(cairo_t* cr, std::string_view art, std::string_view coat);
    // A square picture of pixels on a side.
    static ArtImage Picture(std::string_view art, std::string_view coat, int pixels);
    // The pose's head as a box of the unit square (x, y from the top left, side), for poses whose
    // eyes are open; false for one that has them closed already (curled) or tilted (leaning).
    static bool Head(std::string_view art, double& x, double& y, double& side);
    // Closed eyelids over the pose's open eyes, in the coat's colour, alone on a clear square
    // picture of pixels on a side: drawn over the cat for a blink. Empty when Head is false.
    static ArtImage Blink(std::string_view art, std::string_view coat, int pixels);

    static const std::vector<std::string>& Poses();
    static const std::vector<std::string>& Coats();
};

}  // namespace catnook::frontend

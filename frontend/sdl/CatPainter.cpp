/*
 * Draws cats with cairo as overlapping shapes in a unit square, back to front, so that later
 * shapes cover the joints of earlier ones. A pose function places limbs, body, paws and head, and
 * these take their colours from one row of a coat table. Paint draws into the caller's context,
 * while Picture and Blink scale a surface of their own so that the unit square fills it. A second
 * table repeats the head positions of four poses, and Blink reads it to put its lids where the
 * open eyes were drawn.
 */
#include "frontend/sdl/CatPainter.h"

#include <cairo.h>

#include <cmath>
#include <numbers>

#include "frontend/sdl/CairoImage.h"
#include "frontend/sdl/Theme.h"

namespace catnook::frontend {

namespace {

struct Colour {
    double r, g, b;
};

constexpr Colour Of(Rgba c) {
    return {c.r / 255.0, c.g / 255.0, c.b / 255.0};
}

// One row of the coat table. The stripe colour is shared: Patches uses it too, and a coat with
// points takes it for ears, tail and paws. Without points the paws take the belly colour.
struct Coat {
    const char* name;
    Colour base;
    Colour stripe;
    Colour belly;
    bool striped;
    // Darker ears, face and tail, as a siamese has; patches as a calico has.
    bool points;
    bool patches;
    Colour eye;
};

// The first row is what FindCoat gives for an unknown name, and Coats() lists the names in this
// order, so moving rows changes both.
constexpr Coat kCoats[] = {
    {"ginger",
     {0.91, 0.58, 0.28},
     {0.77, 0.42, 0.19},
     {0.98, 0.89, 0.77},
     true,
     false,
     false,
     {0.45, 0.72, 0.30}},
    {"black",
     {0.19, 0.17, 0.20},
     {0.19, 0.17, 0.20},
     {0.31, 0.29, 0.32},
     false,
     false,
     false,
     {0.95, 0.80, 0.25}},
    {"grey",
     {0.59, 0.59, 0.62},
     {0.44, 0.44, 0.48},
     {0.84, 0.84, 0.86},
     true,
     false,
     false,
     {0.35, 0.65, 0.80}},
    {"white",
     {0.96, 0.95, 0.93},
     {0.96, 0.95, 0.93},
     {1.0, 1.0, 1.0},
     false,
     false,
     false,
     {0.40, 0.62, 0.90}},
    {"tabby",
     {0.67, 0.52, 0.36},
     {0.43, 0.31, 0.20},
     {0.90, 0.82, 0.70},
     true,
     false,
     false,
     {0.55, 0.75, 0.25}},
    {"calico",
     {0.97, 0.95, 0.91},
     {0.91, 0.58, 0.28},
     {1.0, 1.0, 1.0},
     false,
     false,
     true,
     {0.60, 0.75, 0.25}},
    {"cream",
     {0.96, 0.86, 0.68},
     {0.88, 0.72, 0.50},
     {1.0, 0.96, 0.88},
     true,
     false,
     false,
     {0.80, 0.60, 0.20}},
    {"siamese",
     {0.94, 0.89, 0.80},
     {0.36, 0.27, 0.22},
     {0.98, 0.95, 0.90},
     false,
     true,
     false,
     {0.35, 0.60, 0.95}},
};

const Coat& FindCoat(std::string_view name) {
    for (const auto& c : kCoats)
        if (name == c.name) return c;
    return kCoats[0];
}

// Outline width in units of the square, so outlines grow with the picture: at 256 pixels on a
// side, 0.014 is about 3.6 pixels.
constexpr double kLine = 0.014;
constexpr double kPi = std::numbers::pi;

void Set(cairo_t* cr, Colour c, double alpha = 1) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// Fills the current path and outlines it, leaving no path.
void FillOutlined(cairo_t* cr, Colour fill) {
    Set(cr, fill);
    cairo_fill_preserve(cr);
    Set(cr, Of(Theme::catLine));
    cairo_set_line_width(cr, kLine);
    cairo_stroke(cr);
}

// Adds an ellipse to the current path as a unit circle under a scaled matrix. The matrix is
// restored before the caller strokes, because a pen scaled by rx and ry would give a line of
// uneven width. The path itself survives the restore, as cairo does not keep it in the saved
// state.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // Without a new sub-path, cairo_arc would draw a line from the current point to the start of
    // the circle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

void Triangle(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_close_path(cr);
}

// A thick curved stroke with an outline: tails and legs.
void Limb(cairo_t* cr, Colour colour, double width, double x0, double y0, double cx1, double cy1, double cx2,
          double cy2, double x1, double y1) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The same curve is stroked twice, first wider in the outline colour, then in the coat's
    // colour on top. A width of 0.07 is laid over one of 0.098, which leaves a rim of 0.014 on
    // either side.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, cx1, cy1, cx2, cy2, x1, y1);
        if (pass == 0) {
            Set(cr, Of(Theme::catLine));
            cairo_set_line_width(cr, width + 2 * kLine);
        } else {
            Set(cr, colour);
            cairo_set_line_width(cr, width);
        }
        cairo_stroke(cr);
    }
}

// Colour of the ears and the tail, the parts a coat with points shows darker than the body.
Colour Extremity(const Coat& coat) {
    return coat.points ? coat.stripe : coat.base;
}

// Stripes across a shape already used as a clip.
void Stripes(cairo_t* cr, const Coat& coat, double cx, double cy, double rx, double ry, bool vertical) {
    if (!coat.striped) return;
    Set(cr, coat.stripe);
    // The smaller radius sets the stripe width, so narrow shapes are not swamped: a sitting body
    // of 0.24 by 0.27 gets stripes 0.0384 wide.
    cairo_set_line_width(cr, std::min(rx, ry) * 0.16);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = -2; i <= 2; ++i) {
        // The five stripes sit at -0.66, -0.33, 0, 0.33 and 0.66 of the radius from the centre.
        const double t = i * 0.33;
        if (vertical) {
            // Starts on the top of the bounding box, which for the outer stripes lies outside the
            // ellipse, so the caller's clip has to trim them. The curve ends just above the
            // centre, leaving the lower half plain.
            cairo_move_to(cr, cx + t * rx, cy - ry);
            cairo_curve_to(cr, cx + t * rx + rx * 0.15, cy - ry * 0.3, cx + t * rx - rx * 0.15, cy + ry * 0.3,
                           cx + t * rx, cy - ry * 0.1);
        } else {
            // The sideways form runs from the left edge of the box and stops 0.15 rx short of the
            // centre.
            cairo_move_to(cr, cx - rx, cy + t * ry);
            cairo_curve_to(cr, cx - rx * 0.4, cy + t * ry - ry * 0.15, cx - rx * 0.1, cy + t * ry + ry * 0.1,
                           cx - rx * 0.15, cy + t * ry);
        }
        cairo_stroke(cr);
    }
}

void Patches(cairo_t* cr, const Coat& coat, double cx, double cy, double r) {
    if (!coat.patches) return;
    Set(cr, coat.stripe);
    Ellipse(cr, cx - r * 0.45, cy - r * 0.2, r * 0.45, r * 0.35);
    cairo_fill(cr);
    Set(cr, Of(Theme::catLine));
    Ellipse(cr, cx + r * 0.5, cy + r * 0.35, r * 0.35, r * 0.3);
    cairo_fill(cr);
}

// The round body part: fill, coat markings clipped to it, outline.
void Body(cairo_t* cr, const Coat& coat, double cx, double cy, double rx, double ry, bool verticalStripes) {
    Ellipse(cr, cx, cy, rx, ry);
    Set(cr, coat.base);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    Stripes(cr, coat, cx, cy, rx, ry, verticalStripes);
    Patches(cr, coat, cx, cy, std::min(rx, ry) * 1.2);
    cairo_restore(cr);
    Set(cr, Of(Theme::catLine));
    cairo_set_line_width(cr, kLine);
    cairo_stroke(cr);
}

// Head with ears, face and whiskers, centred at (cx, cy) with radius r.
void Head(cairo_t* cr, const Coat& coat, double cx, double cy, double r, bool eyesClosed) {
    const Colour ear = Extremity(coat);
    // The ears come before the head's ellipse, which covers their lower corners: at (0.95 r, 0.25
    // r) and (0.15 r, 0.85 r) from the centre these lie just inside it, while the tips, 1.25 r up,
    // stand clear.
    Triangle(cr, cx - r * 0.95, cy - r * 0.25, cx - r * 0.75, cy - r * 1.25, cx - r * 0.15, cy - r * 0.85);
    FillOutlined(cr, ear);
    Triangle(cr, cx + r * 0.95, cy - r * 0.25, cx + r * 0.75, cy - r * 1.25, cx + r * 0.15, cy - r * 0.85);
    FillOutlined(cr, ear);
    Set(cr, {0.95, 0.68, 0.70});
    Triangle(cr, cx - r * 0.72, cy - r * 0.45, cx - r * 0.68, cy - r * 0.98, cx - r * 0.32, cy - r * 0.78);
    cairo_fill(cr);
    Triangle(cr, cx + r * 0.72, cy - r * 0.45, cx + r * 0.68, cy - r * 0.98, cx + r * 0.32, cy - r * 0.78);
    cairo_fill(cr);

    Ellipse(cr, cx, cy, r, r * 0.9);
    Set(cr, coat.base);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    if (coat.points) {
        Set(cr, coat.stripe, 0.85);
        Ellipse(cr, cx, cy + r * 0.35, r * 0.55, r * 0.5);
        cairo_fill(cr);
    }
    Stripes(cr, coat, cx, cy - r * 0.6, r * 0.5, r * 0.45, true);
    Patches(cr, coat, cx, cy, r);
    Set(cr, coat.belly);
    Ellipse(cr, cx, cy + r * 0.5, r * 0.45, r * 0.35);
    cairo_fill(cr);
    cairo_restore(cr);
    Set(cr, Of(Theme::catLine));
    cairo_set_line_width(cr, kLine);
    cairo_stroke(cr);

    // Blink repeats these offsets and the closed eye's arc, so a change here has to be made there
    // too. For the sitting head, centred at (0.5, 0.33) with radius 0.2, the eyes fall at x 0.42
    // and 0.58, y 0.32.
    const double ex = r * 0.4;
    const double ey = cy - r * 0.05;
    for (int side : {-1, 1}) {
        if (eyesClosed) {
            Set(cr, Of(Theme::catLine));
            cairo_set_line_width(cr, kLine * 1.3);
            // With y pointing down cairo's angles grow clockwise, so the arc from 27 to 153
            // degrees is the bottom of the circle, a lid that sags in the middle.
            cairo_arc(cr, cx + side * ex, ey, r * 0.16, 0.15 * kPi, 0.85 * kPi);
            cairo_stroke(cr);
            continue;
        }
        Ellipse(cr, cx + side * ex, ey, r * 0.2, r * 0.24);
        FillOutlined(cr, coat.eye);
        Set(cr, Of(Theme::catLine));
        Ellipse(cr, cx + side * ex, ey, r * 0.06, r * 0.19);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        // The highlight's offset is not multiplied by side, so it sits at the upper right of both
        // eyes, as one light would leave it.
        Ellipse(cr, cx + side * ex + r * 0.06, ey - r * 0.09, r * 0.05, r * 0.05);
        cairo_fill(cr);
    }
    Triangle(cr, cx - r * 0.12, cy + r * 0.28, cx + r * 0.12, cy + r * 0.28, cx, cy + r * 0.42);
    FillOutlined(cr, {0.92, 0.52, 0.58});
    Set(cr, Of(Theme::catLine));
    cairo_set_line_width(cr, kLine * 0.7);
    // All six whiskers gather in one path that is stroked once after the loops. Their roots are
    // 0.06 r apart and their tips 0.14 r, so they fan out: the top one rises from 0.4 r to 0.3 r
    // below the centre, the bottom one drops from 0.52 r to 0.58 r.
    for (int side : {-1, 1})
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, cx + side * r * 0.3, cy + r * 0.4 + i * r * 0.06);
            cairo_line_to(cr, cx + side * r * 1.15, cy + r * 0.3 + i * r * 0.14);
        }
    cairo_stroke(cr);
}

void Paw(cairo_t* cr, const Coat& coat, double cx, double cy, double r) {
    Ellipse(cr, cx, cy, r, r * 0.7);
    FillOutlined(cr, coat.points ? coat.stripe : coat.belly);
}

void Sitting(cairo_t* cr, const Coat& coat) {
    // After the width, the numbers are the curve's start, its two control points and its end: this
    // tail leaves at (0.62, 0.88) and ends at (0.86, 0.52).
    Limb(cr, Extremity(coat), 0.07, 0.62, 0.88, 0.85, 0.9, 0.95, 0.7, 0.86, 0.52);
    Body(cr, coat, 0.5, 0.66, 0.24, 0.27, false);
    Set(cr, coat.belly);
    Ellipse(cr, 0.5, 0.72, 0.12, 0.17);
    cairo_fill(cr);
    Paw(cr, coat, 0.41, 0.92, 0.07);
    Paw(cr, coat, 0.59, 0.92, 0.07);
    // Drawn last to cover the top of the body, which starts at 0.39 while the head reaches down to
    // 0.51. The centre and radius are repeated in kHeads, so a head moved in one place must be
    // moved in the other.
    Head(cr, coat, 0.5, 0.33, 0.2, false);
}

// The tail follows the body so that it wraps in front of it. The head's eyes are closed already,
// which is why kHeads has no row for this pose.
void Curled(cairo_t* cr, const Coat& coat) {
    Body(cr, coat, 0.55, 0.66, 0.36, 0.2, true);
    Limb(cr, Extremity(coat), 0.08, 0.88, 0.72, 0.9, 0.92, 0.45, 0.95, 0.25, 0.84);
    Head(cr, coat, 0.3, 0.6, 0.17, true);
}

// No body is drawn here. The paws start at 0.81, below the head's lower edge at about 0.77, so the
// two do not touch.
void Peeking(cairo_t* cr, const Coat& coat) {
    Head(cr, coat, 0.5, 0.52, 0.28, false);
    Paw(cr, coat, 0.32, 0.88, 0.1);
    Paw(cr, coat, 0.68, 0.88, 0.1);
}

// Tail and legs come before the body, whose ellipse then hides their upper ends, for example the
// hind leg's start at (0.72, 0.66).
void Stretching(cairo_t* cr, const Coat& coat) {
    Limb(cr, Extremity(coat), 0.07, 0.84, 0.58, 0.93, 0.5, 0.88, 0.32, 0.9, 0.18);
    Limb(cr, coat.base, 0.08, 0.72, 0.66, 0.74, 0.76, 0.76, 0.82, 0.78, 0.9);
    Limb(cr, coat.base, 0.08, 0.34, 0.68, 0.26, 0.76, 0.16, 0.84, 0.07, 0.88);
    Body(cr, coat, 0.53, 0.6, 0.32, 0.14, true);
    Head(cr, coat, 0.24, 0.48, 0.15, false);
}

// Lying along a ledge, a roof's ridge or a branch, a foreleg and the tail hanging over its edge.
// The ledge is at 0.68 of the square.
void Draped(cairo_t* cr, const Coat& coat) {
    Limb(cr, Extremity(coat), 0.07, 0.84, 0.6, 0.95, 0.66, 0.88, 0.8, 0.92, 0.93);
    Limb(cr, coat.base, 0.075, 0.36, 0.62, 0.35, 0.7, 0.33, 0.78, 0.33, 0.85);
    Paw(cr, coat, 0.33, 0.88, 0.06);
    // The body's lower edge, 0.56 + 0.13 = 0.69, rests on the ledge line. The hanging foreleg was
    // drawn before it and is covered at the shoulder; the next paw comes after it, or the body
    // would hide most of that paw.
    Body(cr, coat, 0.57, 0.56, 0.31, 0.13, true);
    Paw(cr, coat, 0.4, 0.66, 0.06);
    Head(cr, coat, 0.25, 0.53, 0.16, false);
}

// Sitting behind an edge (a crate's, a wall's) and leaning out of it: the head tilted, one paw
// on the edge, the body and tail behind.
void Leaning(cairo_t* cr, const Coat& coat) {
    Limb(cr, Extremity(coat), 0.07, 0.74, 0.9, 0.95, 0.88, 0.97, 0.62, 0.88, 0.5);
    Body(cr, coat, 0.62, 0.68, 0.22, 0.26, false);
    Paw(cr, coat, 0.55, 0.93, 0.065);
    Paw(cr, coat, 0.71, 0.93, 0.065);
    Limb(cr, coat.base, 0.075, 0.52, 0.56, 0.44, 0.6, 0.36, 0.63, 0.3, 0.64);
    Paw(cr, coat, 0.28, 0.65, 0.065);
    // The head is drawn around the origin so that it turns about its own centre, not about the
    // square's corner. A negative angle turns it anticlockwise on screen, here by about 18
    // degrees.
    cairo_save(cr);
    cairo_translate(cr, 0.37, 0.4);
    cairo_rotate(cr, -0.32);
    Head(cr, coat, 0, 0, 0.19, false);
    cairo_restore(cr);
}

}  // namespace

void CatPainter::Paint(cairo_t* cr, std::string_view art, std::string_view coatName) {
    const Coat& coat = FindCoat(coatName);
    // Saved so that the line join, caps, widths and colours set while drawing do not leak into the
    // caller's context.
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (art == "cat-curled") {
        Curled(cr, coat);
    } else if (art == "cat-peeking") {
        Peeking(cr, coat);
    } else if (art == "cat-stretching") {
        Stretching(cr, coat);
    } else if (art == "cat-draped") {
        Draped(cr, coat);
    } else if (art == "cat-leaning") {
        Leaning(cr, coat);
    } else {
        // "cat-sitting" has no branch of its own: it arrives here together with the unknown names.
        Sitting(cr, coat);
    }
    cairo_restore(cr);
}

ArtImage CatPainter::Picture(std::string_view art, std::string_view coat, int pixels) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels, pixels);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, pixels, pixels);
    Paint(cr, art, coat);
    cairo_destroy(cr);
    // The pixels are copied out while the surface still exists; it is freed only afterwards.
    ArtImage image = CairoImage::ToArtImage(surface);
    cairo_surface_destroy(surface);
    return image;
}

namespace {
struct HeadPlace {
    std::string_view art;
    double cx, cy, r;
};
// Where Sitting, Peeking, Stretching and Draped put the head.
constexpr HeadPlace kHeads[] = {{"cat-sitting", 0.5, 0.33, 0.2},
                                {"cat-peeking", 0.5, 0.52, 0.28},
                                {"cat-stretching", 0.24, 0.48, 0.15},
                                {"cat-draped", 0.25, 0.53, 0.16}};

// Gives null for the curled and leaning poses and for unknown names. Paint differs here: it draws
// an unknown pose as a sitting cat, but that cat gets no head box and no blink.
const HeadPlace* FindHead(std::string_view art) {
    for (const auto& head : kHeads)
        if (head.art == art) return &head;
    return nullptr;
}
}  // namespace

// The box is the square around the head's circle: sitting gives x 0.3, y 0.13 and side 0.4. The
// ear tips, 1.25 r above the centre, stick out of it. On false the three outputs are left
// untouched.
bool CatPainter::Head(std::string_view art, double& x, double& y, double& side) {
    const HeadPlace* head = FindHead(art);
    if (!head) return false;
    x = head->cx - head->r;
    y = head->cy - head->r;
    side = 2 * head->r;
    return true;
}

ArtImage CatPainter::Blink(std::string_view art, std::string_view coatName, int pixels) {
    const HeadPlace* head = FindHead(art);
    if (!head) return {};
    const Coat& coat = FindCoat(coatName);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels, pixels);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, pixels, pixels);
    const double r = head->r;
    const double ey = head->cy - r * 0.05;
    for (int side : {-1, 1}) {
        // The lid covers the open eye's ellipse and its outline; the closed eye is a curve on it.
        const double ex = head->cx + side * r * 0.4;
        // The open eye measures 0.2 r by 0.24 r, so the lid reaches 0.05 r further. For the
        // smallest head, r = 0.15, that is 0.0075, just more than the 0.007 by which the eye's
        // outline extends beyond its ellipse.
        Ellipse(cr, ex, ey, r * 0.25, r * 0.29);
        Set(cr, coat.base);
        cairo_fill(cr);
        Set(cr, Of(Theme::catLine));
        cairo_set_line_width(cr, kLine * 1.3);
        cairo_arc(cr, ex, ey, r * 0.16, 0.15 * kPi, 0.85 * kPi);
        cairo_stroke(cr);
    }
    cairo_destroy(cr);
    ArtImage image = CairoImage::ToArtImage(surface);
    cairo_surface_destroy(surface);
    return image;
}

// This list is kept by hand: a new pose needs an entry here as well as a branch in Paint, and a
// row in kHeads if it should blink.
const std::vector<std::string>& CatPainter::Poses() {
    static const std::vector<std::string> poses{"cat-sitting",    "cat-curled", "cat-peeking",
                                                "cat-stretching", "cat-draped", "cat-leaning"};
    return poses;
}

const std::vector<std::string>& CatPainter::Coats() {
    // Built from the table on the first call, so a new row in kCoats shows up here by itself.
    static const std::vector<std::string> coats = [] {
        std::vector<std::string> names;
        for (const auto& c : kCoats) names.emplace_back(c.name);
        return names;
    }();
    return coats;
}

}  // namespace catnook::frontend

#pragma once
// The level art's SVG drawings (content/art/<setting>/<name>.svg), read once per file and shared
// by every painter that needs them while any holds them. Painting is safe from several threads.

#include <filesystem>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _RsvgHandle RsvgHandle;
typedef struct _cairo_surface cairo_surface_t;

namespace catnook::frontend {

class SvgDrawing {
public:
    SvgDrawing(RsvgHandle* parsed, glm::vec2 size);
    ~SvgDrawing();
    SvgDrawing(const SvgDrawing&) = delete;
    SvgDrawing& operator=(const SvgDrawing&) = delete;

    // The viewBox's size in SVG user units.
    glm::vec2 size() const { return size_; }
    // Paints the viewBox over (0,0)-size() of cr's user space, y down.
    void Paint(cairo_t* cr) const;

    // Drawings this small on the target (in texels) are painted from a picture made once per
    // power-of-two density: at coarse densities a drawing's many small shapes would cost more
    // than its texels.
    static constexpr double kPictureTexels = 256.0 * 256.0;
    // The power of two of texels per SVG unit whose picture Paint uses at `density` texels per
    // SVG unit, or none where it replays the drawing.
    std::optional<int> PictureExponent(double density) const;
    // Makes that picture ahead, so that painters on several threads find it made.
    void MakePicture(int exponent) const { PictureAt(exponent); }

private:
    cairo_surface_t* Take() const;
    void Give(cairo_surface_t* recording) const;

    glm::vec2 size_;
    RsvgHandle* parsed_;
    // The drawing recorded as cairo operations: replaying them is many times cheaper than
    // rendering the document again for every tile. A recording is used by one thread at a time,
    // so each painting thread borrows its own.
    mutable std::mutex mutex_;
    mutable std::vector<cairo_surface_t*> idle_;
    struct Picture {
        int width = 0;
        int height = 0;
        int stride = 0;
        std::vector<unsigned char> pixels;
    };
    // By the power of two of texels per SVG unit; read-only once made.
    mutable std::map<int, std::shared_ptr<const Picture>> pictures_;
    std::shared_ptr<const Picture> PictureAt(int exponent) const;
};

class SvgLibrary {
public:
    // The drawing of an art id, or null when its file is missing or not a readable SVG; each such
    // file is logged once.
    static std::shared_ptr<const SvgDrawing> Get(const std::filesystem::path& artFolder,
                                                 const std::string& id);
    // Why a file cannot be drawn, or empty when it can.
    static std::string Problem(const std::filesystem::path& file);
    // Forgets the shared drawings and the files already reported, as in a fresh process.
    static void ResetStatics();
};

}  // namespace catnook::frontend

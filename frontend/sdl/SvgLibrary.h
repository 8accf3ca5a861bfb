#pragma once
// The level art's SVG drawings (content/art/<setting>/<name>.svg), read once per file and shared
// by every painter that needs them while any holds them. Painting is safe from several threads.

#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _RsvgHandle RsvgHandle;

namespace catnook::frontend {

class SvgDrawing {
public:
    SvgDrawing(std::string bytes, RsvgHandle* parsed, glm::vec2 size);
    ~SvgDrawing();
    SvgDrawing(const SvgDrawing&) = delete;
    SvgDrawing& operator=(const SvgDrawing&) = delete;

    // The viewBox's size in SVG user units.
    glm::vec2 size() const { return size_; }
    // Paints the viewBox over (0,0)-size() of cr's user space, y down.
    void Paint(cairo_t* cr) const;

private:
    RsvgHandle* Take() const;
    void Give(RsvgHandle* handle) const;

    std::string bytes_;
    glm::vec2 size_;
    // A parsed document renders on one thread at a time: each painting thread borrows its own.
    mutable std::mutex mutex_;
    mutable std::vector<RsvgHandle*> idle_;
};

class SvgLibrary {
public:
    // The drawing of an art id, or null when its file is missing or not a readable SVG; each such
    // file is logged once.
    static std::shared_ptr<const SvgDrawing> Get(const std::filesystem::path& artFolder,
                                                 const std::string& id);
    // Why a file cannot be drawn, or empty when it can.
    static std::string Problem(const std::filesystem::path& file);
};

}  // namespace catnook::frontend

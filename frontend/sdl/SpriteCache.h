#pragma once
// UI sprites: SVG files named after the sprite (content/art/ui/<name>.svg; a name with a folder,
// "animals/<name>", lies beside the ui folder), rendered with librsvg through cairo at the size
// they are drawn, so icons stay sharp at every scale. "<name>#silhouette" draws the sprite as one
// white shape for the image's colour to tint. A sprite
// that is missing or unreadable is logged once and drawn as a magenta placeholder with a cross,
// which no one mistakes for art; the run goes on.

#include <SDL.h>

#include <glm/vec2.hpp>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>

typedef struct _RsvgHandle RsvgHandle;

namespace catnook::frontend {

class SpriteCache {
public:
    explicit SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // Where sprites are read from (default: the source tree's content/art/ui).
    static void SetFolder(std::filesystem::path folder);
    static const std::filesystem::path& Folder();
    // The file of a sprite name (without its silhouette mark); empty for a name that leaves the
    // art folder.
    static std::filesystem::path File(const std::string& name);
    // The default folder again, and every missing sprite reported anew, as in a fresh process.
    static void ResetStatics();

    // The sprite rendered at width x height pixels, or the placeholder; null only when SDL
    // cannot make a texture.
    SDL_Texture* Get(const std::string& name, int width, int height);
    // The sprite drawn at `alpha`: its texture and the alpha to modulate it with. Once an alpha
    // has held for a frame it is painted into a texture of its own, drawn unmodulated: on a
    // software renderer modulating a large texture every frame is the slowest way to draw it.
    struct Faded {
        SDL_Texture* texture = nullptr;
        Uint8 alphaMod = 255;
    };
    Faded Fade(const std::string& name, int width, int height, Uint8 alpha);
    // The sprite's own size in layout units (its SVG width and height); a placeholder's is 64x64.
    glm::vec2 NaturalSize(const std::string& name);
    // Whether the sprite's file can be read (placeholders are drawn otherwise).
    bool Readable(const std::string& name);
    // Drops textures not used since the previous call.
    void EndFrame();

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        bool used = true;
    };
    struct Seen {
        Uint8 alpha = 255;
        bool used = true;
    };
    // The sprite painted at `alpha` (255: as drawn); the placeholder for one that cannot be.
    SDL_Texture* Painted(const std::string& name, int width, int height, Uint8 alpha);
    RsvgHandle* Handle(const std::string& spriteName);
    SDL_Texture* Placeholder(int width, int height);

    SDL_Renderer* renderer_;
    std::map<std::string, RsvgHandle*> handles_;
    std::set<std::string> unreadable_;
    std::map<std::tuple<std::string, int, int, Uint8>, Cached> textures_;
    // The alpha each sprite size was last drawn at.
    std::map<std::tuple<std::string, int, int>, Seen> alphas_;
};

}  // namespace catnook::frontend

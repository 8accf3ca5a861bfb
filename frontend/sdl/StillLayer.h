#pragma once
// Draws a screen whose bottom is a scrolling pattern (the menu's paw prints) nearly for free
// while it rests. The UI objects that hold still are drawn once into a PatternLayer, which
// mixes the scrolling pattern under them on the CPU; only the objects that changed lately (a
// pulsing button), and those drawn after them where they overlap, are drawn over it each frame.
// While the still set changes, or where the pattern is not the first thing drawn, the screen is
// drawn as usual.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "frontend/sdl/PatternLayer.h"
#include "frontend/sdl/RawImageDrawer.h"

namespace engine {
class GameObject;
}

namespace catnook::frontend {

class StillLayer {
public:
    StillLayer(SDL_Renderer* renderer, RawImageDrawer& rawImages)
        : renderer_(renderer), rawImages_(rawImages), layer_(renderer) {}

    // Draws the canvas objects `roots` on the screen `clear` clears, each pass by `drawRoots`
    // (which draws them all in order, asking Draws for each object). False where nothing was
    // drawn and the caller draws them as usual.
    bool Draw(const std::vector<const engine::GameObject*>& roots, const std::function<void()>& clear,
              const std::function<void()>& drawRoots);
    // Lets go of the layer's pictures (a screen that cannot use them, a level).
    void Forget();
    // Whether the object's own widgets are drawn in the pass under way.
    bool Draws(const engine::GameObject& object) const;

    // Frames an object stays drawn over the layer after its last change.
    static constexpr long kLiveFrames = 90;

private:
    struct Node {
        const engine::GameObject* object;
        std::optional<std::uint64_t> digest;
        SDL_Rect bounds;
    };
    struct Seen {
        std::optional<std::uint64_t> digest;
        long changed = 0;
        long seen = 0;
    };
    enum class Pass { All, Still, Live };

    // The objects drawn, in drawing order, as the renderer walks them.
    void Collect(const engine::GameObject& object, std::vector<Node>& nodes) const;
    std::vector<std::uint32_t> Picture(RawImageDrawer::Mode mode, const std::function<void()>& clear,
                                       const std::function<void()>& drawRoots, int width, int height);

    SDL_Renderer* renderer_;
    RawImageDrawer& rawImages_;
    PatternLayer layer_;
    std::optional<std::uint64_t> key_;
    std::unordered_map<const engine::GameObject*, Seen> seen_;
    std::unordered_map<const engine::GameObject*, bool> live_;
    Pass pass_ = Pass::All;
    long frame_ = 0;
};

}  // namespace catnook::frontend

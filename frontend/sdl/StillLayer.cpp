/*
 * Saves redrawing a UI that mostly stands still over a raw image. Draw collects the visible
 * objects in drawing order, sorts them into still and live by how recently their digests changed,
 * and hashes the still ones into a key. Once the key holds for a second frame, the still objects
 * are captured into a layer; from then on a frame is that layer plus the live objects. The
 * caller's drawRoots must ask Draws about each object, as the current pass is known only there.
 * When Draw returns false, the caller has to draw the whole frame itself.
 */
#include "frontend/sdl/StillLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRaycast.h"
#include "extensions/UI/RawImage.h"
#include "frontend/sdl/FrameFingerprint.h"
#include "frontend/sdl/UIColour.h"
#include "frontend/sdl/UIDrawTable.h"
#include "kit/Theme/Theme.h"

namespace catnook::frontend {

namespace {

SDL_FRect ScreenRect(const engine::GameObject& object) {
    const engine::Rect r = engine::UIRaycast::ScreenRect(object);
    // The engine measures y from the bottom and SDL from the top: on a screen 1080 high, y 100
    // with height 50 becomes 1080 - 100 - 50 = 930.
    return {r.x, static_cast<float>(engine::Screen::height()) - r.y - r.height, r.width, r.height};
}

bool StartsOwnSorting(const engine::GameObject& object) {
    auto* canvas = object.GetComponent<engine::Canvas>();
    return canvas && canvas->enabled() && canvas->overrideSorting;
}

bool DrawsItself(const engine::GameObject& object) {
    for (const auto& component : object.components())
        if (UIDrawTable::Find(*component)) return true;
    return false;
}

void Mix(std::uint64_t& key, std::uint64_t value) {
    // An FNV-1a step over a whole 64-bit value. The result depends on order, so the same objects
    // drawn in another order give another key.
    key = (key ^ value) * 1099511628211ull;
}

}  // namespace

// Lists a parent before its children, which Draw relies on as the drawing order. A hidden or fully
// transparent object takes its whole subtree with it, and a child with its own sorting is left out
// unless it is passed as a root.
void StillLayer::Collect(const engine::GameObject& object, std::vector<Node>& nodes) const {
    if (!object.activeInHierarchy() || engine::CanvasGroup::EffectiveFor(object).alpha <= 0) return;
    if (DrawsItself(object)) {
        const SDL_FRect r = ScreenRect(object);
        // What an object draws may reach a little past its rectangle (a label's glyphs, a
        // shadow), and a turned one anywhere within its half diagonal.
        float margin = static_cast<float>(engine::Screen::height()) * 0.01f;
        const auto* layout = object.rectTransform();
        // A turned 300 x 400 object gets half its diagonal, 250 pixels, on top of the usual
        // margin.
        if (layout && layout->localRotation != glm::quat(1, 0, 0, 0)) margin += std::hypot(r.w, r.h) / 2;
        const SDL_Rect bounds{static_cast<int>(std::floor(r.x - margin)),
                              static_cast<int>(std::floor(r.y - margin)),
                              static_cast<int>(std::ceil(r.w + 2 * margin)) + 1,
                              static_cast<int>(std::ceil(r.h + 2 * margin)) + 1};
        nodes.push_back({&object, FrameFingerprint::OfObject(object), bounds});
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        const engine::GameObject& child = object.GetChild(i);
        if (!StartsOwnSorting(child)) Collect(child, nodes);
    }
}

// Draws only the still objects and reads the result back, returning an empty vector if the read
// fails. The pass and the raw image mode are put back before the read, so a failure leaves neither
// behind.
std::vector<std::uint32_t> StillLayer::Picture(RawImageDrawer::Mode mode, const std::function<void()>& clear,
                                               const std::function<void()>& drawRoots, int width,
                                               int height) {
    rawImages_.SetMode(mode);
    clear();
    pass_ = Pass::Still;
    drawRoots();
    pass_ = Pass::All;
    rawImages_.SetMode(RawImageDrawer::Mode::Pattern);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) != 0)
        pixels.clear();
    return pixels;
}

bool StillLayer::Draw(const std::vector<const engine::GameObject*>& roots, const std::function<void()>& clear,
                      const std::function<void()>& drawRoots) {
    std::vector<Node> nodes;
    for (const auto* root : roots) Collect(*root, nodes);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const auto* raw = nodes.empty() ? nullptr : nodes.front().object->GetComponent<extensions::RawImage>();
    const auto at = raw && raw->enabled()
                        ? rawImages_.Place(*raw, ScreenRect(*nodes.front().object),
                                           engine::CanvasGroup::EffectiveFor(*nodes.front().object).alpha)
                        : std::nullopt;
    // The layer needs an enabled, placeable raw image as the very first object, and an output size
    // equal to the screen size its bounds are measured in. An empty list leaves the placement
    // unset, so the first test stops before front() is touched.
    if (!at || !nodes.front().digest || width != engine::Screen::width() ||
        height != engine::Screen::height()) {
        Forget();
        return false;
    }

    // What changed lately is drawn over the layer, and so is what is drawn after it on top.
    ++frame_;
    for (const Node& node : nodes) {
        Seen& seen = seen_[node.object];
        // An object without a digest, or not seen in the previous frame, counts as changed now.
        if (!node.digest || seen.seen != frame_ - 1 || seen.digest != node.digest) seen.changed = frame_;
        seen.digest = node.digest;
        seen.seen = frame_;
    }
    std::erase_if(seen_, [this](const auto& entry) { return entry.second.seen != frame_; });
    live_.clear();
    std::vector<SDL_Rect> liveBounds;
    std::uint64_t key = 14695981039346656037ull;
    Mix(key, static_cast<std::uint64_t>(width) << 32 | static_cast<std::uint32_t>(height));
    const glm::vec4 background = kit::Theme::Current().palette().background;
    Mix(key, static_cast<std::uint64_t>(UIColour::Byte(background.r)) << 16 |
                 static_cast<std::uint64_t>(UIColour::Byte(background.g)) << 8 |
                 UIColour::Byte(background.b));
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Node& node = nodes[i];
        // The first object, the raw image, is never live, as the layer is built around it. An
        // object that overlaps a live one drawn before it becomes live as well, or the live one
        // would end up on top; its own bounds then count for those after it.
        bool live = i > 0 && frame_ - seen_[node.object].changed < kLiveFrames;
        for (const SDL_Rect& other : liveBounds)
            if (!live && SDL_HasIntersection(&node.bounds, &other)) live = true;
        if (live) liveBounds.push_back(node.bounds);
        live_[node.object] = live;
        Mix(key, reinterpret_cast<std::uintptr_t>(node.object));
        // A live object adds only a marker, so its changes do not spoil the layer, but turning
        // live or still does. Reading the digest relies on kLiveFrames being at least 1, which
        // makes an object without one live.
        Mix(key, live ? 1 : *node.digest);
    }
    // A held pointer shows a button pressed, which no object's digest tells.
    if (engine::Input::GetMouseButton()) return false;
    if (key != key_) {
        // Drawn as usual while what holds still changes (a panel sliding in, a fade).
        key_ = key;
        layer_.Forget();
        return false;
    }
    if (!layer_.ready()) {
        auto bare = Picture(RawImageDrawer::Mode::Nothing, clear, drawRoots, width, height);
        auto filled = Picture(RawImageDrawer::Mode::Filled, clear, drawRoots, width, height);
        // The attempts have already painted over the target, so it is cleared before the caller
        // draws the frame as usual.
        if (bare.empty() || filled.empty()) {
            clear();
            return false;
        }
        layer_.Use(std::move(bare), std::move(filled), width, height);
    }
    layer_.Draw(*at);
    pass_ = Pass::Live;
    drawRoots();
    pass_ = Pass::All;
    return true;
}

// The next frame that qualifies treats its objects as newly seen.
void StillLayer::Forget() {
    key_.reset();
    layer_.Forget();
    seen_.clear();
    live_.clear();
}

bool StillLayer::Draws(const engine::GameObject& object) const {
    if (pass_ == Pass::All) return true;
    const auto it = live_.find(&object);
    // An object Draw did not collect counts as live, so it is left out of the captured pictures
    // and drawn over the layer; each object thus belongs to exactly one of the two passes.
    const bool live = it == live_.end() || it->second;
    return live == (pass_ == Pass::Live);
}

}  // namespace catnook::frontend

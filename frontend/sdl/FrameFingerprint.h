#pragma once
// A digest of everything a frame of the scenes would show: the screen size and pointer, the
// level camera and the world's renderers, and every canvas object with its place, alpha and the
// drawn fields of its widgets. Two frames with the same digest look the same, so a window at rest
// need not draw again. What it cannot tell apart (a text animating, a widget kind the digest does
// not know) gives no digest: such a frame is always drawn.

#include <cstdint>
#include <optional>

namespace engine {
class GameObject;
class Scene;
class SceneManager;
}  // namespace engine

namespace catnook::frontend {

class FrameFingerprint {
public:
    static std::optional<std::uint64_t> Of(const engine::SceneManager& scenes);
    // The digest of what one UI object draws itself (not its children), leaving out where a
    // scrolling pattern has moved to.
    static std::optional<std::uint64_t> OfObject(const engine::GameObject& object);

private:
    explicit FrameFingerprint(std::uint64_t seed) : digest_(seed) {}
    void Add(const void* bytes, std::size_t size);
    template <class T>
    void Add(const T& value) {
        Add(&value, sizeof value);
    }
    void AddWorld(const engine::Scene& scene);
    // False when the object's subtree holds something the digest cannot follow.
    bool AddUI(const engine::GameObject& object);
    // The object's own part, at the alpha its canvas groups give it.
    bool AddObject(const engine::GameObject& object, float alpha);

    std::uint64_t digest_;
    bool withScroll_ = true;
};

}  // namespace catnook::frontend

#pragma once
// Renders the engine's current frame with SDL's software renderer into memory and writes it as
// a PNG. Needs no display and no video subsystem.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class SceneManager;
}

namespace catnook::frontend {

struct Picture {
    int width = 0;
    int height = 0;
    // ARGB8888, rows top to bottom.
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

class Screenshot {
public:
    // The frame at engine::Screen's size.
    static Picture Render(const engine::SceneManager& scenes);
    // Returns false with a reason in error.
    static bool WritePng(const Picture& picture, const std::filesystem::path& file, std::string& error);
};

}  // namespace catnook::frontend

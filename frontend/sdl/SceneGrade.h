#pragma once
// The player's brightness and contrast for the painted scene, as a table over each channel's
// 256 values, applied to a tile's pixels when it is uploaded: the UI is drawn untouched, and a
// still frame costs nothing more. Steps run -1, 0 (as painted), 1.

#include <array>
#include <cstdint>

#include "frontend/sdl/ArtImage.h"

namespace catnook::frontend {

class SceneGrade {
public:
    SceneGrade() : SceneGrade(0, 0) {}
    SceneGrade(int brightness, int contrast);

    bool identity() const { return brightness_ == 0 && contrast_ == 0; }
    bool operator==(const SceneGrade& other) const { return Matches(other.brightness_, other.contrast_); }
    // Whether these are its steps; cheaper than making the other grade's table.
    bool Matches(int brightness, int contrast) const {
        return brightness_ == brightness && contrast_ == contrast;
    }
    // Grades the colour channels; alpha stays.
    void Apply(ArtImage& image) const;
    std::uint8_t Channel(std::uint8_t value) const { return table_[value]; }

private:
    int brightness_;
    int contrast_;
    std::array<std::uint8_t, 256> table_{};
};

}  // namespace catnook::frontend

#pragma once
// A UI text, with the rich-text tags the game uses (<color=#RRGGBB>, <b>) kept in the text. It
// wraps inside its rectangle and aligns as its style says; Layout gives where each character
// goes, which is also where the renderer draws it.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// The style's fields (fontSize, autoSize, shrinkToFit, the alignments, wrap) are the label's own.
class Label : public Graphic, public TextStyle {
public:
    // The text as given, in the game's own language; Shown() is what the player reads.
    std::string text;

    // `text` in the player's language (TextTranslation), looked up again when either changes.
    const std::string& Shown() const;
    const TextStyle& Style() const { return *this; }
    // The text laid out in a rectangle of the given size (layout units) with the current font
    // metrics; kept until the text, the style or the size change.
    const TextLayout& Layout(glm::vec2 size) const;

private:
    mutable std::string shown_;
    mutable std::string shownSource_;
    mutable unsigned shownGeneration_ = 0;
    mutable TextLayout layout_;
    mutable std::string laidText_;
    mutable TextStyle laidStyle_;
    mutable glm::vec2 laidSize_{-1};
    mutable const void* laidMetrics_ = nullptr;
};

}  // namespace engine

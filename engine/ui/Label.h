#pragma once
// A UI text, with the rich-text tags the game uses (<color=#RRGGBB>, <b>) kept in the text. It
// wraps inside its rectangle and aligns as its style says; Layout gives where each character
// goes, which is also where the renderer draws it.
//
// Its sizes are the designed ones: the player's text scale multiplies them when the text is laid
// out, and a text that then no longer fits wraps and shrinks back into its rectangle (see
// TextStyle). A change of the scale lays every label out again the next time it is asked for.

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
    // The style it is laid out with: the sizes times the text scale. The smallest size a text
    // shrinks to is not scaled, so larger text still has all the room down to it.
    TextStyle ScaledStyle() const;
    // The text laid out in a rectangle of the given size (layout units) with the current font
    // metrics; kept until the text, the style, the size or the text scale change.
    const TextLayout& Layout(glm::vec2 size) const;

    // What every label's sizes are multiplied by: 1 as designed, 1.5 for text half as large again.
    static float TextScale();
    // Not a positive number: ignored.
    static void SetTextScale(float scale);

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

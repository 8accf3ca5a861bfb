#pragma once
// What a label shows for its text in the player's language. The game installs a translator;
// without one, and for a text the translator does not know, a label shows its text as it is.
// Labels keep the text they were given (the source), so a change of language reaches every label
// at once: Changed() moves the generation on, and each label looks its text up again when it is
// next laid out or drawn.

#include <functional>
#include <string>

namespace engine {

class TextTranslation {
public:
    using Translator = std::function<std::string(const std::string&)>;

    // Replaces the translator (an empty one shows texts as they are) and moves the generation on.
    static void Install(Translator translator);
    // The language or the table changed: every label translates its text again.
    static void Changed();
    static unsigned Generation();
    static std::string Translate(const std::string& text);
};

}  // namespace engine

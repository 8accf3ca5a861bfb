#pragma once
// Finds the key of a text the game put on a label, by its English wording. Fixed texts match
// whole; composed ones ("Level 12") match a template of the table ("Level {1}") and give the
// values that fill it, so the screens keep building their English texts and the label shows the
// player's language.

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace catnook {

class TextTranslator {
public:
    struct Match {
        std::string key;
        // The values of {1}, {2}, ... in the English text, in placeholder order.
        std::vector<std::string> values;
    };

    // `english`: key → English text, placeholders written {1}..{5}.
    explicit TextTranslator(const std::map<std::string, std::string>& english);

    std::optional<Match> Find(const std::string& text) const;

    // The placeholders of a text ("{1}", "{2}", ...), in the order they first appear.
    static std::vector<std::string> Placeholders(const std::string& text);

private:
    struct Template {
        std::string key;
        // Literal pieces around the placeholders: one more than `slots`.
        std::vector<std::string> pieces;
        // The placeholder number (from 0) of each slot, in text order.
        std::vector<int> slots;
        std::size_t literalLength = 0;
    };
    static std::optional<std::vector<std::string>> Fill(const Template& shape, const std::string& text);

    std::unordered_map<std::string, std::string> exact_;
    // Most literal text first, so the most specific template wins.
    std::vector<Template> templates_;
};

}  // namespace catnook

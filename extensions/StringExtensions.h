#pragma once
// Strings: trimming and removing, case, counted nouns, rich-text colour.

#include <string>
#include <string_view>

#include <glm/vec4.hpp>

namespace extensions {

class StringExtensions {
public:
    StringExtensions() = delete;

    static bool IsOnlyEnglishAndNumbers(const std::string& text);
    // Runs of spaces become one; none at either end.
    static std::string TrimAll(std::string_view sourceString);
    // Without the first occurrence of removeString.
    static std::string Remove(std::string sourceString, std::string_view removeString);
    static std::string UppercaseWords(std::string value);
    // The noun form for a count (1 cat, 2 cats-few, 5 cats-many), put into format as {0} number, {1} title.
    static std::string DeclOfNum(int number, std::string_view title1, std::string_view title2,
                                 std::string_view title5, std::string_view format = "{0} {1}");
    // Without decimal digits and hyphens.
    static std::string RemoveNumbers(const std::string& input);
    // Without decimal digits, hyphens, commas and full stops: a number's every trace ("v1.2-3, ok" -> "v
    // ok").
    static std::string RemoveNumbersAndPunctuation(const std::string& input);
    static std::string SetColor(std::string_view targetString, std::string_view colorName);
    static std::string SetColor(std::string_view targetString, glm::vec4 color);
};

}  // namespace extensions

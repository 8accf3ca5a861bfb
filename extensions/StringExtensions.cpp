/*
 * Cleans, tests and decorates strings, returning new text and leaving the caller's untouched.
 * Patterns are compiled once, on the first call, and reused. Character handling is by single
 * bytes, and the colour helpers wrap text in rich-text tags.
 */
#include "extensions/StringExtensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>

namespace extensions {

// The whole text must match, so one other character fails it; whitespace is accepted and an empty
// text passes.
bool StringExtensions::IsOnlyEnglishAndNumbers(const std::string& text) {
    static const std::regex pattern(R"(^[a-zA-Z0-9\s]*$)");
    return std::regex_match(text, pattern);
}

std::string StringExtensions::TrimAll(std::string_view sourceString) {
    constexpr std::string_view kWhitespace = " \t\n\r\f\v";
    auto trim = [&](std::string_view piece) {
        const auto first = piece.find_first_not_of(kWhitespace);
        // Without this exit, substr would throw for a piece made only of whitespace.
        if (first == std::string_view::npos) return std::string_view{};
        return piece.substr(first, piece.find_last_not_of(kWhitespace) - first + 1);
    };
    std::string joined;
    // Split by hand: clang's ranges cannot split a string_view with libstdc++ 12 (the fuzz build).
    for (std::size_t start = 0; start <= sourceString.size();) {
        // When no space is left, find returns npos and the minimum turns it into the text's end;
        // start then moves past the size and the loop stops.
        const auto end = std::min(sourceString.find(' ', start), sourceString.size());
        const auto piece = sourceString.substr(start, end - start);
        start = end + 1;
        if (piece.empty()) continue;
        if (!joined.empty()) joined += ' ';
        joined += trim(piece);
    }
    // Drops the separator left by a last piece that trimmed to nothing, as in "a \t". If nothing
    // was joined, npos + 1 wraps to 0 and the result is empty.
    return std::string(joined.substr(0, joined.find_last_not_of(kWhitespace) + 1));
}

std::string StringExtensions::Remove(std::string sourceString, std::string_view removeString) {
    if (removeString.empty()) return sourceString;
    if (auto at = sourceString.find(removeString); at != std::string::npos)
        sourceString.erase(at, removeString.size());
    return sourceString;
}

std::string StringExtensions::UppercaseWords(std::string value) {
    // Only a space starts a new word, so a letter after a hyphen or tab keeps its case, as do
    // bytes outside a..z.
    for (std::size_t i = 0; i < value.size(); ++i)
        if ((i == 0 || value[i - 1] == ' ') && value[i] >= 'a' && value[i] <= 'z')
            value[i] = static_cast<char>(value[i] - 'a' + 'A');
    return value;
}

std::string StringExtensions::DeclOfNum(int number, std::string_view title1, std::string_view title2,
                                        std::string_view title5, std::string_view format) {
    // A negative count takes the form of its size (-1 like 1).
    const long n = std::labs(static_cast<long>(number));
    std::string_view title = title5;
    // The last two digits decide first: 12 and 112 take title5 although they end in 2. Otherwise
    // the last digit decides, so 21 takes title1, 23 takes title2, and 20 or 25 keep title5.
    if (!(n % 100 >= 5 && n % 100 <= 19)) {
        const long last = n % 10;
        if (last == 1)
            title = title1;
        else if (last >= 2 && last <= 4)
            title = title2;
    }
    // The format is known only at run time, so a malformed one throws here; number keeps its sign.
    return fmt::format(fmt::runtime(format), number, title);
}

std::string StringExtensions::RemoveNumbers(const std::string& input) {
    static const std::regex pattern(R"([\d-])");
    return std::regex_replace(input, pattern, "");
}

std::string StringExtensions::RemoveNumbersAndPunctuation(const std::string& input) {
    // The hyphen is escaped because between two members of a class it would be read as a range.
    static const std::regex pattern(R"([\d\-,.])");
    return std::regex_replace(input, pattern, "");
}

std::string StringExtensions::SetColor(std::string_view targetString, std::string_view colorName) {
    return fmt::format("<color={}>{}</color>", colorName, targetString);
}

std::string StringExtensions::SetColor(std::string_view targetString, glm::vec4 color) {
    // Clamping keeps each channel within two hex digits, and rounding makes 0.5 into 128, written
    // 80. Alpha is not written.
    auto byte = [](float c) { return static_cast<int>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b),
                       targetString);
}

}  // namespace extensions

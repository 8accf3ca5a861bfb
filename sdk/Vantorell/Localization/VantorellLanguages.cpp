/*
 * Converts between the language enumeration, its printable names and two-letter codes, using two
 * constant tables. Names are found by position, codes by a linear search that runs in either
 * direction over the same list. The two directions are not exact inverses: several codes can lead
 * to one language, and some languages have a code but cannot be reached from it. The returned
 * views point at string literals, so callers may keep them.
 */
#include "sdk/Vantorell/Localization/VantorellLanguages.h"

#include <array>
#include <utility>

namespace vantorell {

namespace {

// Indexed by the enumerator's value, so the order must follow the enum exactly: 44 names for the
// values 0 to 43, with "Unknown" at 42 and "Hindi" after it. Hugarian and Hungarian share the
// value 18 and therefore one entry; a second one would shift every later name.
constexpr std::array<std::string_view, 44> kNames{"Afrikaans",
                                                  "Arabic",
                                                  "Basque",
                                                  "Belarusian",
                                                  "Bulgarian",
                                                  "Catalan",
                                                  "Chinese",
                                                  "Czech",
                                                  "Danish",
                                                  "Dutch",
                                                  "English",
                                                  "Estonian",
                                                  "Faroese",
                                                  "Finnish",
                                                  "French",
                                                  "German",
                                                  "Greek",
                                                  "Hebrew",
                                                  "Hugarian",
                                                  "Icelandic",
                                                  "Indonesian",
                                                  "Italian",
                                                  "Japanese",
                                                  "Korean",
                                                  "Latvian",
                                                  "Lithuanian",
                                                  "Norwegian",
                                                  "Polish",
                                                  "Portuguese",
                                                  "Romanian",
                                                  "Russian",
                                                  "SerboCroatian",
                                                  "Slovak",
                                                  "Slovenian",
                                                  "Spanish",
                                                  "Swedish",
                                                  "Thai",
                                                  "Turkish",
                                                  "Ukrainian",
                                                  "Vietnamese",
                                                  "ChineseSimplified",
                                                  "ChineseTraditional",
                                                  "Unknown",
                                                  "Hindi"};

using L = VantorellLanguages;
// Order matters where a language has several codes, since CodeOfLanguage returns the first match:
// "he" stands before the older "iw", "id" before "in", "nb" before "nn" and "no", and "sh" before
// "sr" and "hr". Hindi is left out on purpose of the lookup by code: VantorellLocalization::Setup
// expects Unknown for "hi" and then tests for it itself.
constexpr std::pair<std::string_view, L> kCodes[] = {
    {"af", L::Afrikaans},     {"ar", L::Arabic},        {"eu", L::Basque},     {"be", L::Belarusian},
    {"bg", L::Bulgarian},     {"ca", L::Catalan},       {"zh", L::Chinese},    {"cs", L::Czech},
    {"da", L::Danish},        {"nl", L::Dutch},         {"en", L::English},    {"et", L::Estonian},
    {"fo", L::Faroese},       {"fi", L::Finnish},       {"fr", L::French},     {"de", L::German},
    {"el", L::Greek},         {"he", L::Hebrew},        {"iw", L::Hebrew},     {"hu", L::Hungarian},
    {"is", L::Icelandic},     {"id", L::Indonesian},    {"in", L::Indonesian}, {"it", L::Italian},
    {"ja", L::Japanese},      {"ko", L::Korean},        {"lv", L::Latvian},    {"lt", L::Lithuanian},
    {"nb", L::Norwegian},     {"nn", L::Norwegian},     {"no", L::Norwegian},  {"pl", L::Polish},
    {"pt", L::Portuguese},    {"ro", L::Romanian},      {"ru", L::Russian},    {"sh", L::SerboCroatian},
    {"sr", L::SerboCroatian}, {"hr", L::SerboCroatian}, {"sk", L::Slovak},     {"sl", L::Slovenian},
    {"es", L::Spanish},       {"sv", L::Swedish},       {"th", L::Thai},       {"tr", L::Turkish},
    {"uk", L::Ukrainian},     {"vi", L::Vietnamese},
};

}  // namespace

std::string_view LanguageName(VantorellLanguages language) {
    // A negative value becomes a huge index in the unsigned cast, so this one comparison covers
    // both ends of the range.
    const auto index = static_cast<std::size_t>(language);
    return index < kNames.size() ? kNames[index] : std::string_view("Unknown");
}

VantorellLanguages SystemLanguageOfCode(std::string_view code) {
    // The match is exact and case-sensitive: "pt" gives Portuguese, while "PT" or "pt-BR" gives
    // Unknown. "zh" gives plain Chinese, never the simplified or traditional variant.
    for (const auto& [iso, language] : kCodes)
        if (iso == code) return language;
    return VantorellLanguages::Unknown;
}

std::string_view CodeOfLanguage(VantorellLanguages language) {
    // These three have no row in kCodes, so the search below would return "" for them. Both
    // written forms of Chinese share the code of plain Chinese.
    switch (language) {
        case L::Hindi:
            return "hi";
        case L::ChineseSimplified:
        case L::ChineseTraditional:
            return "zh";
        default:
            break;
    }
    // Takes the first row for the language, so Norwegian gives "nb" even if the device reported
    // "no". Unknown has no row and falls through to the empty result.
    for (const auto& [iso, known] : kCodes)
        if (known == language) return iso;
    return "";
}

}  // namespace vantorell

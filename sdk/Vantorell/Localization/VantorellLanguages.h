#pragma once
// The player's language: the device platform's numbering of system languages, and Hindi.

#include <string_view>

namespace vantorell {

enum class VantorellLanguages {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hugarian = 18,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
    Hindi = 43,
};

// The enumerator's name ("Hugarian" for 18, its first name).
std::string_view LanguageName(VantorellLanguages language);
// The system language of a two-letter ISO 639-1 code, as the device platform reports it: Unknown
// for a language it does not number (Hindi among them) and for anything else.
VantorellLanguages SystemLanguageOfCode(std::string_view code);
// The two-letter ISO 639-1 code of a language (Hindi's too); "" for Unknown.
std::string_view CodeOfLanguage(VantorellLanguages language);

}  // namespace vantorell

#pragma once
// Reads the game's texts: lang/<code>.json for each language the game speaks, an object from
// text key to text. English is the wording the screens are built with and the reference the
// others are checked against: every English key present, no other keys, and the same
// placeholders ({1}..{5}) as the English text. What does not pass shows in English: a missing
// or broken file leaves the whole language to English, a missing or mismatched text that one
// text; a folder without lang/ plays in English as built. Every problem is one line "lang/<code>.json: key:
// what is wrong".

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace catnook {

class LanguageFiles {
public:
    static constexpr const char* kFolder = "lang";

    // code → key → text, of the languages that could be read.
    static std::map<std::string, std::map<std::string, std::string>> Load(const std::filesystem::path& folder,
                                                                          std::vector<std::string>& problems);
};

}  // namespace catnook

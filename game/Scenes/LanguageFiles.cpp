/*
 * Loads the texts of all languages and keeps only those that agree with English. Load reads
 * English first, then each other language through Read, drops the entries that fail the check
 * against English, and returns what is left. Faults never stop the run: they are appended to the
 * caller's list, which may already hold lines from elsewhere.
 */
#include "game/Scenes/LanguageFiles.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "game/Scenes/ContentReader.h"
#include "game/Systems/LanguageSystem/LanguageManager.h"
#include "game/Systems/LanguageSystem/TextTranslator.h"

namespace catnook {

namespace {
using Texts = std::map<std::string, std::string>;

std::optional<Texts> Read(const std::filesystem::path& folder, const std::string& code,
                          std::vector<std::string>& problems) {
    // Relative to the content folder, so that messages do not depend on where the folder lies.
    const std::string file = fmt::format("{}/{}.json", LanguageFiles::kFolder, code);
    ContentReader reader(file);
    const auto json = reader.ParseFile(folder / file);
    // Covers JSON that parsed but is, say, a list; a failed parse has already been reported by the
    // reader.
    if (json && !json->is_object()) reader.Problem("", "expected an object from text keys to texts");
    // Copied before the early return below, otherwise the reason for a failure would be lost with
    // the reader.
    problems.insert(problems.end(), reader.problems().begin(), reader.problems().end());
    if (!json || !json->is_object()) return std::nullopt;
    Texts texts;
    for (const auto& [key, value] : json->items()) {
        // An entry that is not a text is left out of the result. Load then also reports it as
        // missing in a translation, or, if it was in the English file, reports that key in the
        // other languages as unknown.
        if (value.is_string())
            texts.emplace(key, value.get<std::string>());
        else
            problems.push_back(fmt::format("{}: {}: expected a text", file, key));
    }
    return texts;
}

// Sorting makes word order irrelevant: a translation with {2} before {1} equals an English text
// with {1} before {2}. Repeats are kept, and "none" keeps the message readable for an empty list.
std::string Sorted(std::vector<std::string> placeholders) {
    std::sort(placeholders.begin(), placeholders.end());
    std::string joined;
    for (const auto& p : placeholders) joined += (joined.empty() ? "" : " ") + p;
    return joined.empty() ? "none" : joined;
}
}  // namespace

std::map<std::string, Texts> LanguageFiles::Load(const std::filesystem::path& folder,
                                                 std::vector<std::string>& problems) {
    std::map<std::string, Texts> languages;
    // A content folder without texts plays as the screens are built, in English.
    std::error_code ec;
    // The error_code overload does not throw; a folder that cannot be examined counts as absent.
    if (!std::filesystem::is_directory(folder / kFolder, ec)) return languages;
    // Without English there is nothing to check against, so no language is returned, even if
    // others could be read.
    auto english = Read(folder, LanguageManager::kEnglish, problems);
    if (!english) return languages;
    for (const auto& language : LanguageManager::kLanguages) {
        const std::string code = language.code;
        if (code == LanguageManager::kEnglish) continue;
        auto texts = Read(folder, code, problems);
        if (!texts) continue;
        const std::string file = fmt::format("{}/{}.json", kFolder, code);
        // Runs before the loop that erases, so a text dropped for its placeholders is not reported
        // as missing too.
        for (const auto& [key, source] : *english)
            if (!texts->contains(key)) problems.push_back(fmt::format("{}: {}: missing", file, key));
        for (auto it = texts->begin(); it != texts->end();) {
            const auto source = english->find(it->first);
            std::string problem;
            if (source == english->end()) {
                problem = "not a key of the English texts";
            } else {
                const auto want = Sorted(TextTranslator::Placeholders(source->second));
                const auto have = Sorted(TextTranslator::Placeholders(it->second));
                if (want != have)
                    problem = fmt::format("placeholders {} differ from the English {}", have, want);
            }
            if (problem.empty()) {
                ++it;
                continue;
            }
            problems.push_back(fmt::format("{}: {}: {}", file, it->first, problem));
            // erase returns the next entry; advancing the erased iterator instead would be
            // undefined.
            it = texts->erase(it);
        }
        languages.emplace(code, std::move(*texts));
    }
    // Moved in last because the loop above compares every language with it.
    languages.emplace(LanguageManager::kEnglish, std::move(*english));
    return languages;
}

}  // namespace catnook

/*
 * Gathers the problems of a content folder from several checks into one list, then prints either
 * that list or a single line of totals. The load comes first, because later checks work on the
 * content it returns. Its own problems head the list, followed by unreadable drawings, file
 * checks, composition and findability. Finding problems in one check does not stop the next, so
 * one run reports them together, and the exit code depends only on whether the list is empty.
 */
#include "app/ValidateContentCommand.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <ostream>

#include "app/ContentFileChecks.h"
#include "app/ContentFindability.h"
#include "app/LevelComposition.h"
#include "frontend/sdl/SvgLibrary.h"
#include "game/Scenes/ContentFolder.h"
#include "game/Scenes/LevelFile.h"

namespace catnook::app {

namespace {

// Drawings that exist but cannot be read (missing ones the content folder already names).
std::vector<std::string> BrokenArt(const GameContent& content) {
    std::vector<std::string> problems;
    // What was found for each drawing file, an empty text meaning no problem. A drawing used by
    // several entries is examined once but reported at each place that uses it.
    std::map<std::filesystem::path, std::string> checked;
    for (const auto& level : content.levels)
        for (std::size_t i = 0; i < level.art.size(); ++i) {
            const auto file = LevelFile::ArtFile(level.artFolder, level.art[i].id);
            std::error_code ec;
            // The error_code form returns false on a file system error instead of throwing, so
            // such a file is skipped like a missing one.
            if (!std::filesystem::is_regular_file(file, ec)) continue;
            auto [it, added] = checked.try_emplace(file);
            if (added) it->second = frontend::SvgLibrary::Problem(file);
            if (!it->second.empty())
                problems.push_back(fmt::format("{}/{}.json: art[{}].id: art '{}' {}",
                                               ContentFolder::kLevelsFolder, level.id, i, level.art[i].id,
                                               it->second));
        }
    return problems;
}

// How each level with art is composed: supports, repeats, perches, poses, decoys, planes. Every
// level but the campaign's first needs look-alikes.
std::vector<std::string> Composition(const GameContent& content) {
    std::vector<std::string> problems;
    // Stays empty when the campaign has no first level to name; a level with an id then never
    // equals it and is checked as a later one.
    std::string first;
    if (content.campaign && !content.campaign->allSetting.empty() && content.campaign->allSetting[0] &&
        !content.campaign->allSetting[0]->levels.empty() && content.campaign->allSetting[0]->levels[0])
        first = content.campaign->allSetting[0]->levels[0]->levelScene.sceneName;
    auto check = [&](const LevelLayout& level) {
        if (level.art.empty()) return;
        const auto file = fmt::format("{}/{}.json", ContentFolder::kLevelsFolder, level.id);
        for (auto& p :
             LevelComposition::Problems(level, LevelComposition::Measure(level), level.id != first, file))
            problems.push_back(std::move(p));
    };
    for (const auto& level : content.levels) check(level);
    // A daily level whose id is also among the ordinary levels has been checked above, and a
    // second check would print its problems twice.
    for (const auto& level : content.dailyLevels)
        if (std::none_of(content.levels.begin(), content.levels.end(),
                         [&](const LevelLayout& l) { return l.id == level.id; }))
            check(level);
    return problems;
}

}  // namespace

int ValidateContentCommand::Run(const std::filesystem::path& contentFolder, std::ostream& out,
                                const std::filesystem::path& findabilityReport) {
    auto result = ContentFolder::Load(contentFolder);
    for (auto& problem : BrokenArt(result.content)) result.problems.push_back(std::move(problem));
    for (auto& problem : ContentFileChecks::PublisherProblems(contentFolder))
        result.problems.push_back(std::move(problem));
    for (auto& problem : ContentFileChecks::SpriteProblems(contentFolder, result.content))
        result.problems.push_back(std::move(problem));
    for (auto& problem : Composition(result.content)) result.problems.push_back(std::move(problem));
    // Measuring takes the report folder as well; the problems are then drawn from the measurements
    // alone.
    const auto measured = ContentFindability::Measure(contentFolder, result.content, findabilityReport);
    for (auto& problem : ContentFindability::Problems(measured))
        result.problems.push_back(std::move(problem));
    for (const auto& problem : result.problems) out << problem << "\n";
    if (!result.problems.empty()) {
        out << fmt::format("{} problem{} in {}\n", result.problems.size(),
                           result.problems.size() == 1 ? "" : "s", contentFolder.string());
        return 1;
    }
    std::size_t settings = result.content.campaign->allSetting.size();
    std::size_t cats = 0;
    // Only the points of the ordinary levels are added up; daily levels appear in the summary as a
    // count of levels.
    for (const auto& level : result.content.levels) cats += level.points.size();
    out << fmt::format(
        "content OK: {} settings, {} levels, {} cats, {} daily levels, {} collectables in {}\n", settings,
        result.content.levels.size(), cats, result.content.dailyLevels.size(),
        result.content.collection->data.size(), contentFolder.string());
    return 0;
}

}  // namespace catnook::app

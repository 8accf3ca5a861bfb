#include "app/ValidateContentCommand.h"

#include <fmt/format.h>

#include <map>
#include <ostream>

#include "app/ContentFileChecks.h"
#include "app/ContentFindability.h"
#include "frontend/sdl/SvgLibrary.h"
#include "game/Scenes/ContentFolder.h"
#include "game/Scenes/LevelFile.h"

namespace catnook::app {

namespace {

// Drawings that exist but cannot be read (missing ones the content folder already names).
std::vector<std::string> BrokenArt(const GameContent& content) {
    std::vector<std::string> problems;
    std::map<std::filesystem::path, std::string> checked;
    for (const auto& level : content.levels)
        for (std::size_t i = 0; i < level.art.size(); ++i) {
            const auto file = LevelFile::ArtFile(level.artFolder, level.art[i].id);
            std::error_code ec;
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

}  // namespace

int ValidateContentCommand::Run(const std::filesystem::path& contentFolder, std::ostream& out,
                                const std::filesystem::path& findabilityReport) {
    auto result = ContentFolder::Load(contentFolder);
    for (auto& problem : BrokenArt(result.content)) result.problems.push_back(std::move(problem));
    for (auto& problem : ContentFileChecks::PublisherProblems(contentFolder))
        result.problems.push_back(std::move(problem));
    for (auto& problem : ContentFileChecks::SpriteProblems(contentFolder, result.content))
        result.problems.push_back(std::move(problem));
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
    for (const auto& level : result.content.levels) cats += level.points.size();
    out << fmt::format(
        "content OK: {} settings, {} levels, {} cats, {} daily levels, {} collectables in {}\n", settings,
        result.content.levels.size(), cats, result.content.dailyLevels.size(),
        result.content.collection->data.size(), contentFolder.string());
    return 0;
}

}  // namespace catnook::app

#include "app/ValidateContentCommand.h"

#include <fmt/format.h>

#include <ostream>

#include "game/Scenes/ContentFolder.h"

namespace catnook::app {

int ValidateContentCommand::Run(const std::filesystem::path& contentFolder, std::ostream& out) {
    const auto result = ContentFolder::Load(contentFolder);
    for (const auto& problem : result.problems) out << problem << "\n";
    if (!result.problems.empty()) {
        out << fmt::format("{} problem{} in {}\n", result.problems.size(),
                           result.problems.size() == 1 ? "" : "s", contentFolder.string());
        return 1;
    }
    std::size_t settings = result.content.campaign->allSetting.size();
    std::size_t cats = 0;
    for (const auto& level : result.content.levels) cats += level.points.size();
    out << fmt::format("content OK: {} settings, {} levels, {} cats, {} collectables in {}\n", settings,
                       result.content.levels.size(), cats, result.content.collection->data.size(),
                       contentFolder.string());
    return 0;
}

}  // namespace catnook::app

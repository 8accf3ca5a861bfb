/*
 * Checks a content folder's publisher files and the sprite names its content gives, and returns
 * each problem as a text. PublisherProblems passes each file with its reader to CheckFile, while
 * SpriteProblems walks the loaded campaign and collection and hands each icon name to CheckSprite.
 * Both helpers append to the caller's list and carry on, so one run reports all it finds, and an
 * empty list means nothing was found. SpriteProblems also points the shared SpriteCache at the
 * folder's art, and that setting stays in place after it returns.
 */
#include "app/ContentFileChecks.h"

#include <fmt/format.h>

#include <system_error>

#include "engine/core/TextFile.h"
#include "frontend/sdl/SpriteCache.h"
#include "game/Scenes/ContentFolder.h"
#include "game/Scenes/GameContent.h"
#include "outside/attribution/SimulatedAttributionSettings.h"
#include "outside/mediation/SimulatedMediationSettings.h"
#include "sdk/VantorellApp/VantorellConfig.h"

namespace catnook::app {

namespace {

// Reads one publisher file with `read` (taking its text and a problem list), naming it in each
// problem. A missing optional file is no problem: the stand-in keeps its defaults.
template <class Read>
void CheckFile(const std::filesystem::path& folder, const char* name, bool required, Read&& read,
               std::vector<std::string>& problems) {
    const std::string shown = fmt::format("{}/{}", ContentFileChecks::kPublisherFolder, name);
    const auto file = engine::TextFile::Read(folder / ContentFileChecks::kPublisherFolder / name);
    if (file.outcome == engine::TextFile::Outcome::Missing) {
        if (required) problems.push_back(fmt::format("{}: not found", shown));
        return;
    }
    // A file that is there but cannot be read is a problem even when it is optional; only a
    // missing one is let through.
    if (file.outcome == engine::TextFile::Outcome::Unreadable) {
        problems.push_back(fmt::format("{}: cannot be read ({})", shown, file.reason));
        return;
    }
    // The reader gets only the text, not the file's name, so it fills a list of its own and each
    // entry then gets the path in front, as in "publisher/mediation.json: ...".
    std::vector<std::string> found;
    read(file.text, found);
    for (const auto& problem : found) problems.push_back(fmt::format("{}: {}", shown, problem));
}

void CheckSprite(const std::string& name, const std::string& where, std::vector<std::string>& problems) {
    if (name.empty()) return;  // an empty icon draws nothing, by design
    const auto file = frontend::SpriteCache::File(name);
    if (file.empty()) {
        problems.push_back(fmt::format("{}: sprite \"{}\" leads outside the art folder", where, name));
        return;
    }
    // With an error code, a path that cannot be queried counts as no drawing instead of throwing
    // out of the check.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        problems.push_back(fmt::format("{}: no sprite \"{}\" (no drawing {})", where, name, file.string()));
}

}  // namespace

std::vector<std::string> ContentFileChecks::PublisherProblems(const std::filesystem::path& contentFolder) {
    std::vector<std::string> problems;
    CheckFile(
        contentFolder, "publisher.json", true,
        [](const std::string& text, auto& found) {
            vantorell::VantorellConfig::ReadPublisherSettings(text, found);
        },
        problems);
    CheckFile(
        contentFolder, "mediation.json", false,
        [](const std::string& text, auto& found) { outside::SimulatedMediationSettings::Read(text, found); },
        problems);
    CheckFile(
        contentFolder, "attribution.json", false,
        [](const std::string& text, auto& found) {
            outside::SimulatedAttributionSettings::Read(text, found);
        },
        problems);
    return problems;
}

std::vector<std::string> ContentFileChecks::SpriteProblems(const std::filesystem::path& contentFolder,
                                                           const GameContent& content) {
    // The names resolve as the game's run resolves them, against this content's art.
    frontend::SpriteCache::SetFolder(contentFolder / "art" / "ui");
    // Null settings and animals are skipped but still counted by the index, so allSetting[2] in a
    // message is the third entry of the array even when allSetting[1] is null.
    std::vector<std::string> problems;
    if (content.campaign)
        for (std::size_t i = 0; i < content.campaign->allSetting.size(); ++i)
            if (const auto& setting = content.campaign->allSetting[i])
                CheckSprite(
                    setting->settingMainMenuIcon,
                    fmt::format("{}: allSetting[{}].settingMainMenuIcon", ContentFolder::kCampaignFile, i),
                    problems);
    if (content.collection)
        for (std::size_t i = 0; i < content.collection->data.size(); ++i)
            if (const auto& animal = content.collection->data[i])
                CheckSprite(animal->icon, fmt::format("{}: data[{}].icon", ContentFolder::kCollectionFile, i),
                            problems);
    return problems;
}

}  // namespace catnook::app

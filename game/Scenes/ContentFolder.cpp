/*
 * Turns a content folder into a GameContent plus a list of problem lines, and carries on after a
 * bad file so that one load reports on all of them. Files are read into records, checked for
 * unknown fields and then for sense. Level layouts start in one map by scene name; the campaign
 * moves its own out first, and the daily rotation picks from what remains. Campaign, collection
 * and campaign levels are accepted or replaced by the built-in ones together, while hints, motion
 * and daily entries each fall back on their own.
 */
#include "game/Scenes/ContentFolder.h"

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>

#include "engine/json/JsonObject.h"
#include "game/Scenes/ContentReader.h"
#include "game/Scenes/GameAudioAssets.h"
#include "game/Scenes/LanguageFiles.h"
#include "game/Scenes/LevelFile.h"
#include "game/UI/Motion/ScreenMotionLimits.h"

namespace catnook {

namespace {
// Far beyond any campaign's length; the schedule is checked at every completed-level count below.
constexpr int kScheduleChecked = 500;
constexpr std::size_t kFirstLevelCats = 2;

// For lines that already name their file, or that get the name later through AppendIn.
void Append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
    to.insert(to.end(), lines.begin(), lines.end());
}

// For checks that know only the field: puts the file's name in front, to give the form "file:
// field: what is wrong".
void AppendIn(std::vector<std::string>& to, const std::string& file, const std::vector<std::string>& lines) {
    for (const auto& line : lines) to.push_back(fmt::format("{}: {}", file, line));
}

// Members of the file that the record does not have: a misspelt field would otherwise be
// skipped silently and keep its default. `record` is what the file was read into, written back.
void UnknownFields(const ContentReader::Json& file, const ContentReader::Json& record,
                   const std::string& path, const char* fileName, std::vector<std::string>& problems) {
    // Walks both trees side by side and stops where their kinds differ, so a known key holding the
    // wrong kind of value is not reported here. A key the record lacks gives one line, and nothing
    // below it is looked at.
    if (file.is_object() && record.is_object()) {
        for (const auto& [key, value] : file.items()) {
            const std::string at = ContentReader::Path(path, key);
            if (auto it = record.find(key); it != record.end())
                UnknownFields(value, *it, at, fileName, problems);
            else
                problems.push_back(fmt::format("{}: {}: unknown field", fileName, at));
        }
    } else if (file.is_array() && record.is_array()) {
        // Only the entries both lists have are compared; the bound on `record` keeps the index
        // valid if fewer were read than the file holds.
        for (std::size_t i = 0; i < file.size() && i < record.size(); ++i)
            UnknownFields(file[i], record[i], ContentReader::Path(path, i), fileName, problems);
    }
}

// Reads a record written in its own field names over its defaults. `alsoKnown` are top-level
// members the file may hold beside the record's.
template <class T>
bool ReadRecord(const std::filesystem::path& folder, const char* file, T& record,
                std::vector<std::string>& problems, std::initializer_list<const char*> alsoKnown = {}) {
    // True means the file parsed, was applied and held no unknown field. On false the record may
    // still have been partly overwritten, so a caller must not treat it as defaults. Notes from
    // the parser alone do not make the result false, because `before` is counted after they are
    // added.
    ContentReader reader(file);
    auto json = reader.ParseFile(folder / file);
    Append(problems, reader.problems());
    if (!json) return false;
    if (!json->is_object()) {
        problems.push_back(fmt::format("{}: expected an object", file));
        return false;
    }
    auto applied = engine::json::FromJsonOverwrite(json->dump(), record);
    if (!applied.ok) problems.push_back(fmt::format("{}: {}", file, applied.error));
    const std::size_t before = problems.size();
    // Written back after the read, so its lists hold the entries just read and UnknownFields can
    // compare inside them.
    auto shape = engine::json::ToJsonValue(record);
    // The extra names go only into this copy, not into the record. Their null value makes
    // UnknownFields accept the key and look no deeper.
    for (const char* key : alsoKnown) shape[key] = nullptr;
    UnknownFields(*json, shape, "", file, problems);
    return applied.ok && problems.size() == before;
}

// Goes on after each problem so that one pass lists them all. An empty id is not added to `ids`,
// so two animals without one are both reported as empty and not as duplicates.
std::vector<std::string> CollectionProblems(const AllCollectablesData& collection) {
    std::vector<std::string> problems;
    std::set<std::string> ids;
    if (collection.data.empty()) problems.emplace_back("data: the collection has no animals");
    for (std::size_t i = 0; i < collection.data.size(); ++i) {
        const auto& animal = collection.data[i];
        const std::string at = fmt::format("data[{}]", i);
        if (!animal) {
            // The entries are pointers and may be null; the fields below can be read only after
            // this test.
            problems.push_back(at + ": missing");
            continue;
        }
        if (animal->uniqueID.empty())
            problems.push_back(at + ".uniqueID: empty");
        else if (!ids.insert(animal->uniqueID).second)
            problems.push_back(fmt::format("{}.uniqueID: \"{}\" is used twice", at, animal->uniqueID));
        if (animal->name.empty()) problems.push_back(at + ".name: empty");
        if (animal->description.empty()) problems.push_back(at + ".description: empty");
    }
    return problems;
}

// Problems the data classes do not look for: a level or a setting name used twice.
std::vector<std::string> CampaignDuplicates(const AllSettingData& campaign) {
    std::vector<std::string> problems;
    // Maps each scene to the place that named it first, across all settings. With "Level01" in
    // allSetting[0].levels[0] and again in allSetting[1].levels[2], the line names the second
    // place and says it is already the first.
    std::map<std::string, std::string> levels;
    std::set<std::string> names;
    for (std::size_t i = 0; i < campaign.allSetting.size(); ++i) {
        const auto& setting = campaign.allSetting[i];
        if (!setting) continue;
        if (!names.insert(setting->settingMainMenuName).second)
            problems.push_back(fmt::format("allSetting[{}].settingMainMenuName: \"{}\" is used twice", i,
                                           setting->settingMainMenuName));
        for (std::size_t j = 0; j < setting->levels.size(); ++j) {
            // Entries without a scene are skipped, or several unset ones would count as duplicates
            // of each other.
            if (!setting->levels[j] || setting->levels[j]->levelScene.empty()) continue;
            const std::string at = fmt::format("allSetting[{}].levels[{}].levelScene", i, j);
            auto [it, added] = levels.emplace(setting->levels[j]->levelScene.sceneName, at);
            if (!added)
                problems.push_back(fmt::format("{}: \"{}\" is already {}", at, it->first, it->second));
        }
    }
    return problems;
}

// Tries the curves at the counts 0 to 499 instead of judging their keys, since values between keys
// can go wrong too. A target that is 0 from count 12 onwards gives a single line, naming 12.
std::vector<std::string> ScheduleProblems(const HintRewardData& hints, int startHintCount) {
    std::vector<std::string> problems;
    if (startHintCount < 0)
        problems.push_back(fmt::format("startHintCount: must be 0 or more, is {}", startHintCount));
    // One line per curve: the first count where it goes wrong says enough.
    for (int n = 0; n < kScheduleChecked; ++n)
        if (int target = hints.GetTargetHint(n); target < 1) {
            problems.push_back(fmt::format(
                "hintTargetLevelCurve: at {} completed levels gives {}; a reward needs at least 1 more level",
                n, target));
            break;
        }
    for (int n = 0; n < kScheduleChecked; ++n)
        if (int reward = hints.GetRewardAt(n); reward < 0) {
            problems.push_back(fmt::format(
                "hintRewardCurve: at {} completed levels gives {}; must be 0 or more", n, reward));
            break;
        }
    return problems;
}

std::vector<std::string> AudioProblems(const LevelLayout& level, const std::string& file) {
    // Built on the first call and kept for the rest of the run, as the names are needed again for
    // each level file.
    static const std::vector<std::string> known = GameAudioNames();
    std::vector<std::string> problems;
    auto check = [&](const std::vector<std::string>& names, const char* field) {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (std::find(known.begin(), known.end(), names[i]) == known.end())
                problems.push_back(
                    fmt::format("{}: {}[{}]: no sound is named \"{}\"", file, field, i, names[i]));
    };
    check(level.music, "music");
    check(level.collectSounds, "collectSounds");
    return problems;
}

// The daily rotation as daily.json holds it.
struct DailyRotation {
    std::vector<std::shared_ptr<DailyLevelData>> levels;
    CATNOOK_FIELDS(DailyRotation, levels)
};

// Compares positions exactly and in list order; other properties are ignored. Cats at (1,1) and
// (-2,3) with changed radii still count as the same, but the same two listed the other way round
// do not.
bool SameCats(const LevelLayout& a, const LevelLayout& b) {
    if (a.points.size() != b.points.size()) return false;
    for (std::size_t i = 0; i < a.points.size(); ++i)
        if (a.points[i].position != b.points[i].position) return false;
    return true;
}

// The rotation's usable entries, each with the layout of its own level file, taken out of
// `levels` (the files the campaign does not play). An entry naming a campaign level, a level
// listed before, or a level whose cats copy a campaign level's is left out.
void ReadDaily(const std::filesystem::path& folder, std::map<std::string, LevelLayout>& levels,
               const std::vector<LevelLayout>& campaign, GameContent& content,
               std::vector<std::string>& problems) {
    using Folder = ContentFolder;
    // Each check below skips only its own entry. `campaign` must already be complete and its
    // layouts gone from `levels`.
    DailyRotation rotation;
    if (!ReadRecord(folder, Folder::kDailyFile, rotation, problems)) return;
    if (rotation.levels.empty())
        problems.push_back(fmt::format("{}: levels: the rotation is empty", Folder::kDailyFile));
    std::set<std::string> listed;
    for (std::size_t i = 0; i < rotation.levels.size(); ++i) {
        const auto& entry = rotation.levels[i];
        const std::string at = fmt::format("{}: levels[{}]", Folder::kDailyFile, i);
        if (!entry || entry->levelScene.empty()) {
            problems.push_back(at + ".levelScene: not set");
            continue;
        }
        const std::string& scene = entry->levelScene.sceneName;
        // Tested before the scene is noted in `listed`, so an entry dropped for its reward does
        // not block a later, correct entry for the same level.
        if (entry->hintReward < 0) {
            problems.push_back(fmt::format("{}.hintReward: must be 0 or more, is {}", at, entry->hintReward));
            continue;
        }
        if (!listed.insert(scene).second) {
            problems.push_back(fmt::format("{}.levelScene: \"{}\" is listed twice", at, scene));
            continue;
        }
        // Has to precede the lookup in `levels`: a campaign layout has been moved out of that map,
        // so the entry would otherwise be reported as having no level file.
        if (std::any_of(campaign.begin(), campaign.end(),
                        [&](const LevelLayout& l) { return l.id == scene; })) {
            problems.push_back(fmt::format(
                "{}.levelScene: \"{}\" is a campaign level; a daily level is a level of its own", at, scene));
            continue;
        }
        auto it = levels.find(scene);
        if (it == levels.end()) {
            problems.push_back(fmt::format("{}.levelScene: no usable level file {}/{}.json", at,
                                           Folder::kLevelsFolder, scene));
            continue;
        }
        auto copied = std::find_if(campaign.begin(), campaign.end(),
                                   [&](const LevelLayout& l) { return SameCats(l, it->second); });
        if (copied != campaign.end()) {
            // The line names the level file and not daily.json, because the copied cats are found
            // there.
            problems.push_back(
                fmt::format("{}/{}.json: cats: the same as {}/{}.json; a daily level is a level of its own",
                            Folder::kLevelsFolder, scene, Folder::kLevelsFolder, copied->id));
            continue;
        }
        // Both lists grow together, so an entry and its layout share an index. A check that skips
        // an entry must therefore come before this point.
        content.daily.push_back(entry);
        content.dailyLevels.push_back(std::move(it->second));
        levels.erase(it);
    }
}

// Every level file of the folder, whether the campaign plays it or not, by the scene it names.
std::map<std::string, LevelLayout> LoadLevels(const std::filesystem::path& folder,
                                              std::vector<std::string>& problems) {
    std::map<std::string, LevelLayout> levels;
    // With the error code, a folder that cannot be opened yields an empty list instead of an
    // exception.
    std::error_code ec;
    const auto dir = folder / ContentFolder::kLevelsFolder;
    if (!std::filesystem::is_directory(dir, ec)) {
        problems.push_back(fmt::format("{}: the folder is missing", ContentFolder::kLevelsFolder));
        return levels;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is not specified; sorting gives the problem lines the same order on each
    // run.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        const std::string name = fmt::format("{}/{}", ContentFolder::kLevelsFolder, path.filename().string());
        auto loaded = LevelFile::Load(path, name);
        Append(problems, loaded.problems);
        // A file can have problems and still yield a layout, so the layout decides whether to go
        // on, not the list of problems.
        if (!loaded.layout) continue;
        auto audio = AudioProblems(*loaded.layout, name);
        Append(problems, audio);
        auto art = LevelFile::MissingArt(*loaded.layout, name);
        Append(problems, art);
        // The campaign finds a level by scene name, so the id and the file's name must agree. A
        // levels/Level02.json whose id is "Level01" is dropped here and cannot take the other
        // level's place. It also keeps the map's keys unique.
        if (loaded.layout->id != path.stem().string()) {
            problems.push_back(
                fmt::format("{}: id: \"{}\" does not match the file's name", name, loaded.layout->id));
            continue;
        }
        // An unknown sound costs the level its layout, whereas missing art is only reported and
        // the level stays.
        if (audio.empty()) levels.emplace(loaded.layout->id, std::move(*loaded.layout));
    }
    return levels;
}
// Each screen's motion over the built-in one. The folder is optional (the built-in motion is
// complete); a screen file that cannot be used leaves that screen as built in.
std::map<std::string, ScreenMotion, std::less<>> LoadMotion(const std::filesystem::path& folder,
                                                            std::vector<std::string>& problems) {
    std::map<std::string, ScreenMotion, std::less<>> screens;
    // Goes through the known screens, not the folder, so a ui file under another name is neither
    // read nor reported.
    for (const char* screen : ScreenMotion::kScreens) {
        const std::string file = fmt::format("{}/{}.json", ContentFolder::kUiFolder, screen);
        std::error_code ec;
        if (!std::filesystem::exists(folder / file, ec)) continue;
        ScreenMotion motion;
        if (!ReadRecord(folder, file.c_str(), motion, problems)) continue;
        const auto outOfRange = ScreenMotionLimits::Problems(motion);
        AppendIn(problems, file, outOfRange);
        if (outOfRange.empty()) screens.emplace(screen, std::move(motion));
    }
    return screens;
}

}  // namespace

// The order of the steps matters: the collection comes before the campaign that refers to it, the
// campaign before the levels it claims, and those before the daily rotation, which may use only
// the rest.
ContentFolder::Result ContentFolder::Load(const std::filesystem::path& folder) {
    Result result;
    GameContent& content = result.content;
    auto& problems = result.problems;

    auto collection = std::make_shared<AllCollectablesData>();
    bool usable = ReadRecord(folder, kCollectionFile, *collection, problems);
    if (usable) {
        auto found = CollectionProblems(*collection);
        AppendIn(problems, kCollectionFile, found);
        usable = found.empty();
    }

    auto campaign = std::make_shared<AllSettingData>();
    // Kept apart from `usable`, so that a readable campaign is still checked and still claims its
    // levels when the collection is broken.
    const bool campaignRead = ReadRecord(folder, kCampaignFile, *campaign, problems);
    if (campaignRead) {
        auto found = campaign->Problems();
        // Matches the settings' rewards against the collection read above, even one that failed
        // its checks.
        Append(found, campaign->LinkRewards(*collection));
        Append(found, CampaignDuplicates(*campaign));
        AppendIn(problems, kCampaignFile, found);
        usable = usable && found.empty();
    } else {
        usable = false;
    }

    auto hints = std::make_shared<HintRewardData>();
    int startHintCount = content.startHintCount;
    bool hintsUsable = ReadRecord(folder, kHintsFile, *hints, problems, {"startHintCount"});
    if (hintsUsable) {
        // HintRewardData has no start count, so the file is parsed a second time for that one
        // field; this is also why ReadRecord was told to accept its name.
        ContentReader reader(kHintsFile);
        if (auto json = reader.ParseFile(folder / kHintsFile))
            reader.Read(*json, "", "startHintCount", startHintCount, false);
        Append(problems, reader.problems());
        auto found = ScheduleProblems(*hints, startHintCount);
        AppendIn(problems, kHintsFile, found);
        hintsUsable = reader.problems().empty() && found.empty();
    }

    auto levels = LoadLevels(folder, problems);
    // Campaign order, so the first level is the one a fresh install plays.
    std::vector<LevelLayout> played;
    // Claims layouts by moving them from `levels` to `played`. A scene missing from the map is
    // reported only if it is not in `played` either: a level named twice has its file, and
    // CampaignDuplicates reports the repeat.
    for (std::size_t i = 0; campaignRead && i < campaign->allSetting.size(); ++i) {
        if (!campaign->allSetting[i]) continue;
        const auto& settingLevels = campaign->allSetting[i]->levels;
        for (std::size_t j = 0; j < settingLevels.size(); ++j) {
            if (!settingLevels[j] || settingLevels[j]->levelScene.empty()) continue;
            const std::string& scene = settingLevels[j]->levelScene.sceneName;
            if (auto it = levels.find(scene); it != levels.end()) {
                played.push_back(std::move(it->second));
                levels.erase(it);
            } else if (std::none_of(played.begin(), played.end(),
                                    [&](const LevelLayout& l) { return l.id == scene; })) {
                // Only a report: `usable` stays as it was, so one missing level does not cost the
                // folder its whole campaign.
                problems.push_back(
                    fmt::format("{}: allSetting[{}].levels[{}].levelScene: no usable level file {}/{}.json",
                                kCampaignFile, i, j, kLevelsFolder, scene));
            }
        }
    }

    // The first-level tutorial shows the player two cats to find.
    if (!played.empty() && played.front().points.size() < kFirstLevelCats)
        problems.push_back(
            fmt::format("{}/{}.json: cats: the campaign's first level needs at least {} cats, has {}",
                        kLevelsFolder, played.front().id, kFirstLevelCats, played.front().points.size()));

    // Must run while `played` still holds the layouts, as they are moved into the content below.
    // Whatever this leaves in `levels` belongs to neither list and is dropped without a line.
    ReadDaily(folder, levels, played, content, problems);

    // One flag covers campaign and collection because rewards name animals: a sound campaign is
    // also replaced when the collection is broken, so the two kept always come from the same
    // source.
    if (usable) {
        content.campaign = campaign;
        content.collection = collection;
        content.levels = std::move(played);
    } else {
        auto builtIn = GameContent::BuiltIn();
        content.campaign = builtIn.campaign;
        content.collection = builtIn.collection;
        content.levels = builtIn.levels;
    }
    content.motion = LoadMotion(folder, problems);
    content.texts = LanguageFiles::Load(folder, problems);
    // Curves and start count stand or fall together: a startHintCount of -1 puts the default
    // curves back as well.
    content.hints = hintsUsable ? hints : std::make_shared<HintRewardData>();
    content.startHintCount = hintsUsable ? startHintCount : GameContent{}.startHintCount;
    return result;
}

}  // namespace catnook

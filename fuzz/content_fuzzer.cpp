// The content folder's files as designers edit them: the campaign, the collection, the hint
// schedule, the daily puzzle's rotation, the screens' motion (ui/*.json) and the texts
// (lang/*.json). The first byte picks which file the text replaces in a small folder that is
// otherwise sound, so the readers' cross-checks (levels named by the campaign, animals named by
// settings, daily levels that must not be campaign levels, texts against English) run too.
#include <unistd.h>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/FuzzInput.h"
#include "game/Scenes/ContentFolder.h"
#include "game/Scenes/LanguageFiles.h"

namespace {

namespace fs = std::filesystem;

struct File {
    const char* name;
    // What the file holds when the input does not replace it.
    const char* defaultText;
};

const std::array<File, 10> kFiles{{
    {catnook::ContentFolder::kCampaignFile,
     R"({"allSetting":[{"levels":[{"levelScene":"Level01"}],"settingMainMenuIcon":"meadow",
         "settingMainMenuName":"Meadow","collectableReward":{"uniqueID":"fox"}}]})"},
    {catnook::ContentFolder::kCollectionFile,
     R"({"data":[{"uniqueID":"fox","icon":"fox","name":"Fox","description":"Quick."}]})"},
    {catnook::ContentFolder::kHintsFile,
     R"({"startHintCount":5,"hintTargetLevelCurve":[{"time":0,"value":3,"inTangent":0,"outTangent":0}],
         "hintRewardCurve":[{"time":0,"value":1,"inTangent":0,"outTangent":0}]})"},
    {catnook::ContentFolder::kDailyFile, R"({"levels":[{"levelScene":"Daily1","hintReward":1}]})"},
    {"ui/Boot.json", R"({"loadingBarCurve":{"toggle":true,"easyValue":8}})"},
    {"ui/Menu.json", R"({"counters":["settingProggress"],"titles":["headerText"]})"},
    {"ui/Level.json", "{}"},
    {"ui/Global.json", R"({"coverShow":{"animationTime":{"singleValue":0.3}}})"},
    {"lang/en.json", R"({"play":"Play","level":"Level {1}","best":"{1} best {2}"})"},
    {"lang/de.json", R"({"play":"Spielen","level":"Level {1}","best":"{1} Rekord {2}"})"},
}};

constexpr const char* kLevel =
    R"({"id":"Level01","bounds":{"x":-10,"y":-10,"width":20,"height":20},
        "cats":[{"position":[1,1],"radius":1},{"position":[-2,3],"radius":1}]})";
// The daily rotation's level: a level file of its own, with cats of its own.
constexpr const char* kDailyLevel =
    R"({"id":"Daily1","bounds":{"x":-10,"y":-10,"width":20,"height":20},
        "cats":[{"position":[4,-2],"radius":1},{"position":[-5,6],"radius":1}]})";

void Write(const fs::path& file, std::string_view text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

const fs::path& Folder() {
    static const fs::path folder = [] {
        auto path = fs::temp_directory_path() / ("catnook-content-fuzz-" + std::to_string(getpid()));
        fs::create_directories(path / catnook::ContentFolder::kLevelsFolder);
        fs::create_directories(path / catnook::ContentFolder::kUiFolder);
        fs::create_directories(path / catnook::LanguageFiles::kFolder);
        Write(path / catnook::ContentFolder::kLevelsFolder / "Level01.json", kLevel);
        Write(path / catnook::ContentFolder::kLevelsFolder / "Daily1.json", kDailyLevel);
        return path;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto text = catnook::fuzz::Text(data, size);
    const auto choice = catnook::fuzz::Choose(text, kFiles.size());
    for (std::size_t i = 0; i < kFiles.size(); ++i)
        Write(Folder() / kFiles[i].name, i == choice ? text : std::string_view(kFiles[i].defaultText));
    catnook::ContentFolder::Load(Folder());
    return 0;
}

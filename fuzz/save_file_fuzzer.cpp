// A save transfer file, checked as an import checks it; what passes is merged with a device's
// save as the import would merge it.
#include "fuzz/FuzzInput.h"
#include "game/Systems/SaveLoadSystem/SaveFile.h"
#include "game/Systems/SaveLoadSystem/SaveMerge.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = catnook::fuzz::Text(data, size);
    std::string error;
    const auto contents = catnook::SaveFile::Read(text, error);
    if (!contents) return 0;
    static const std::vector<engine::PrefEntry> device{
        {"ProggressionSaves", R"({"currentSettingIndex":0,"currentLevelIndex":3,"currentSumLevelIndex":3})"},
        {"CollectableSaves", R"({"ownedCollectables":["winter-fox"]})"},
        {"DailySaves", R"({"lastCompletedDay":3,"lastCompletedDate":"2027-01-03"})"},
        {"RatePopupShown", 0}};
    (void)catnook::SaveMerge::Merge(device, contents->records);
    return 0;
}

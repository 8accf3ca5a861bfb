// Every record of the save store, read from stored text as the game reads it at start. The
// first byte picks the record.
#include <tuple>

#include "engine/json/JsonObject.h"
#include "fuzz/FuzzInput.h"
#include "game/Systems/AnalyticsSystem/AnalyticsManager.h"
#include "game/Systems/CollectionSystem/CollectablesManager.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/HintSystem/HintGlobalData.h"
#include "game/Systems/LifeSystem/LevelHealthLostAnimation.h"
#include "game/Systems/LifeSystem/LevelLifeManager.h"
#include "game/Systems/ProggressionSystem/ProggressionManager.h"
#include "game/Systems/SettingsSystem/SettingsManager.h"
#include "game/Systems/TutorialSystem/FirstInTutorial.h"
#include "game/Systems/TutorialSystem/MoveCameraTutorial.h"

namespace {

using Records = std::tuple<catnook::CollectablesManager::SaveData, catnook::FindManager::SaveData,
                           catnook::AnalyticsManager::SaveData, catnook::LevelHealthLostAnimation::SaveData,
                           catnook::LevelLifeManager::SaveData, catnook::HintGlobalData::SaveData,
                           catnook::MoveCameraTutorial::SaveData, catnook::FirstInTutorial::SaveData,
                           catnook::SettingsManager::SaveData, catnook::ProggressionManager::SaveData>;

template <std::size_t... I>
void ReadAs(std::size_t choice, std::string_view text, std::index_sequence<I...>) {
    ((choice == I ? (void)[&] {
        // Built anew for each input, so nothing read from one text carries over into the next.
        std::tuple_element_t<I, Records> record;
        engine::json::FromJsonOverwrite(text, record);
        // What was read is written back whole at the next save.
        (void)engine::json::ToJson(record);
    }()
                  : void()),
     ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto text = catnook::fuzz::Text(data, size);
    // Taken from the tuple, so a record added to Records joins the choice without a change here.
    // With ten records, a first byte of 23 selects 23 % 10 = 3.
    constexpr auto count = std::tuple_size_v<Records>;
    ReadAs(catnook::fuzz::Choose(text, count), text, std::make_index_sequence<count>{});
    // Text that does not parse also ends here: libFuzzer expects 0, and a finding is a crash or a
    // sanitizer report.
    return 0;
}

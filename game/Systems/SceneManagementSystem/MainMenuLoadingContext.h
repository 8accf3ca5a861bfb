#pragma once
// Carries facts from a level to the menu loaded after it: how the menu is entered, how many hints
// were just earned, and which daily puzzle was opened when. Lives for the whole run; never saved.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/object/Component.h"

namespace catnook {

enum class MenuLoadFromType : std::int32_t { Boot = 0, WinLevel = 1, WinDailyLevel = 2 };

class MainMenuLoadingContext : public engine::Component {
public:
    MenuLoadFromType loadFrom = MenuLoadFromType::Boot;
    std::int32_t hintRewardCount = 0;

    // The daily puzzle as the menu opened it: a win counts for the local date it was opened on and
    // grants that puzzle's hints, even when it ends after midnight.
    struct OpenedDaily {
        std::string date;  // "YYYY-MM-DD"
        std::int32_t dayOfMonth = 0;
        std::int32_t hintReward = 0;
    };
    std::optional<OpenedDaily> openedDaily;
};

}  // namespace catnook

#pragma once
// Carries two facts from a level to the menu loaded after it: how the menu is entered and how
// many hints were just earned. Lives for the whole run; never saved.

#include <cstdint>

#include "engine/object/Component.h"

namespace catnook {

enum class MenuLoadFromType : std::int32_t { Boot = 0, WinLevel = 1, WinDailyLevel = 2 };

class MainMenuLoadingContext : public engine::Component {
public:
    MenuLoadFromType loadFrom = MenuLoadFromType::Boot;
    std::int32_t hintRewardCount = 0;
};

}  // namespace catnook
